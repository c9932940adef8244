#pragma once

#include <array>
#include <string_view>

class BubbleClear;

/// A kind of level play: the mode number the map and the game scene know it by, the name the
/// level bot takes, the level file under "levels/" and the board class that plays it.
struct BoardKind {
    int mode = 0;
    std::string_view name;
    std::string_view levelFile;
    /// Makes the kind's board for a level of its file; yields nothing when set-up fails.
    BubbleClear* (*create)(int level) = nullptr;
    /// Chapters of the map play it.
    bool onMap = false;
    /// Its own rules are all built, so its levels can be played to a win (the level bot
    /// plays only these).
    bool rulesComplete = false;
};

/// The board kinds, in one table the game scene, the level bot and the kinds themselves read.
class BoardKinds {
public:
    static constexpr int kClassic = 1;
    static constexpr int kSlide = 2;
    static constexpr int kSpin = 3;
    static constexpr int kSwing = 4;

    /// Every kind, by mode.
    static const std::array<BoardKind, 4>& all();
    /// The kind of a mode number, or nullptr.
    static const BoardKind* of(int mode);
    /// The kind the map plays whose name ("classic") or mode number ("1") is `text`, or nullptr.
    static const BoardKind* named(std::string_view text);
    /// The level file of a mode's kind (it exists for every mode of the table).
    static std::string_view levelFileOf(int mode) { return of(mode)->levelFile; }
};
