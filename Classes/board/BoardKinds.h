#pragma once

#include <array>
#include <charconv>
#include <string_view>

class BubbleClear;

/// A kind of level play: the mode number the map and the game scene know it by, the name the
/// level bot takes, the level file under "levels/" and the board class that plays it.
struct BoardKind {
    int mode = 0;
    std::string_view name;
    std::string_view levelFile;
    /// Chapters of the map play it.
    bool onMap = false;
    /// Its own rules are all built, so its levels can be played to a win (the level bot
    /// plays only these).
    bool rulesComplete = false;

    /// Makes the kind's board class for a level of its file; yields nothing when set-up
    /// fails (BoardKinds.cpp, in the game).
    BubbleClear* create(int level) const;
};

/// The board kinds, in one table the game scene, the level bot, the kinds themselves and the
/// content tools read. Header-only but for the boards they make.
class BoardKinds {
public:
    static constexpr int kClassic = 1;
    static constexpr int kSlide = 2;
    static constexpr int kSpin = 3;
    static constexpr int kSwing = 4;

    /// Every kind, by mode.
    static constexpr const std::array<BoardKind, 4>& all() { return kKinds; }
    /// The kind of a mode number, or nullptr.
    static constexpr const BoardKind* of(int mode) {
        for (const BoardKind& kind : kKinds) {
            if (kind.mode == mode)
                return &kind;
        }
        return nullptr;
    }
    /// The kind the map plays whose name ("classic") or mode number ("1") is `text`, or nullptr.
    static const BoardKind* named(std::string_view text) {
        int mode = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mode);
        const bool isNumber = error == std::errc() && end == text.data() + text.size();
        for (const BoardKind& kind : kKinds) {
            if (kind.onMap && (kind.name == text || (isNumber && kind.mode == mode)))
                return &kind;
        }
        return nullptr;
    }
    /// The level file of a mode's kind (it exists for every mode of the table).
    static constexpr std::string_view levelFileOf(int mode) { return of(mode)->levelFile; }

private:
    static constexpr std::array<BoardKind, 4> kKinds = {{
        {kClassic, "classic", "classicalbubble.xml", true, true},
        {kSlide, "slide", "slidebubble.xml", false, true},
        {kSpin, "spin", "spinbubble.xml", true, true},
        {kSwing, "swing", "swingbubble.xml", true, true},
    }};
};
