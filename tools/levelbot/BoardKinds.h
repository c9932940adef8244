#pragma once

#include <array>
#include <optional>
#include <string_view>

/// The board kinds the map plays, as the level bot knows them: the number the game uses, the
/// name on the command line, the level file, and whether the board's rules are complete
/// enough for its levels to be played to a win.
struct BoardKind {
    int mode;
    std::string_view name;
    std::string_view levelFile;  ///< under the authored assets folder
    bool playable;
};

inline constexpr std::array<BoardKind, 3> kBoardKinds = {{
    {1, "classic", "assets/levels/classicalbubble.xml", true},
    // The spin and swing boards do not turn or swing yet, so their levels cannot be won.
    {3, "spin", "assets/levels/spinbubble.xml", false},
    {4, "swing", "assets/levels/swingbubble.xml", false},
}};

/// The board kind of a mode number, or nothing for a kind the map does not play.
inline std::optional<BoardKind> boardKindOf(int mode) {
    for (const BoardKind& kind : kBoardKinds) {
        if (kind.mode == mode)
            return kind;
    }
    return std::nullopt;
}

/// The board kind named `text` ("classic", "spin", "swing") or numbered so ("1", "3", "4").
inline std::optional<BoardKind> boardKindNamed(std::string_view text) {
    for (const BoardKind& kind : kBoardKinds) {
        if (kind.name == text || (text.size() == 1 && text[0] - '0' == kind.mode))
            return kind;
    }
    return std::nullopt;
}
