/*
 * Translates a chapter into its board kind and level, and back, from a single string of mode
 * digits; the way back searches with levelOf, so the two directions agree.
 */
#include "scenes/ChapterTable.h"

namespace {

// The board kind of chapters 1 … 60, in map order.
constexpr const char kChapterModes[] = "113311431134411344331134334411343443431143314341343441134313";
static_assert(sizeof kChapterModes - 1 == ChapterTable::kChapterCount);

int modeOf(int chapter) {
    return kChapterModes[chapter - 1] - '0';
}

}  // namespace

std::optional<ChapterTable::Level> ChapterTable::levelOf(int chapter) {
    if (chapter < 1 || chapter > kChapterCount)
        return std::nullopt;
    const int mode = modeOf(chapter);
    int ordinal = 0;
    // Counts this chapter too, so ordinals start at 1: chapter 5 is the third 1 in "11331", giving
    // mode 1, level 3.
    for (int earlier = 1; earlier <= chapter; ++earlier)
        ordinal += modeOf(earlier) == mode ? 1 : 0;
    return Level{mode, ordinal};
}

std::optional<int> ChapterTable::chapterOf(int mode, int levelInMode) {
    for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
        if (levelOf(chapter) == Level{mode, levelInMode})
            return chapter;
    }
    return std::nullopt;
}
