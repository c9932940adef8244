#pragma once

#include <optional>

/// Which board kind and which level of that kind's file each chapter of the map plays. The
/// chapters of one kind are numbered 1, 2, 3 … in map order, and that ordinal is the level
/// number in the kind's level file (docs/targets.md lists them).
class ChapterTable {
public:
    /// The number of chapters on the map.
    static constexpr int kChapterCount = 60;

    /// What one chapter plays.
    struct Level {
        int mode = 0;         ///< the board kind's mode (BoardKinds): 1 classic, 3 spin, 4 swing
        int levelInMode = 0;  ///< level number in the kind's file
        bool operator==(const Level&) const = default;
    };

    /// The board kind and level of a chapter (1 … 60); nothing outside the map.
    static std::optional<Level> levelOf(int chapter);
    /// The chapter that plays a level of a board kind; nothing when no chapter does.
    static std::optional<int> chapterOf(int mode, int levelInMode);
};
