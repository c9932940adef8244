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

    /// The board kind's mode of a chapter (1 … 60), which the map's buttons show too; 0 outside
    /// the map. Header-only, so the content tools read it as the game does.
    static constexpr int modeOf(int chapter) {
        return chapter >= 1 && chapter <= kChapterCount ? kChapterModes[chapter - 1] - '0' : 0;
    }
    /// The board kind and level of a chapter (1 … 60); nothing outside the map.
    static std::optional<Level> levelOf(int chapter);
    /// The chapter that plays a level of a board kind; nothing when no chapter does.
    static std::optional<int> chapterOf(int mode, int levelInMode);

private:
    /// The board kind of chapters 1 … 60, in map order.
    static constexpr char kChapterModes[] = "113311431134411344331134334411343443431143314341343441134313";
    static_assert(sizeof kChapterModes - 1 == kChapterCount);
};
