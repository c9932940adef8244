/*
 * Numbers chapters within their board kind by scanning the mode string, and searches that
 * numbering for the reverse lookup.
 */
#include "utility/ChapterTable.h"

std::optional<ChapterTable::Level> ChapterTable::levelOf(int chapter) {
    if (chapter < 1 || chapter > kChapterCount)
        return std::nullopt;
    const int mode = modeOf(chapter);
    int ordinal = 0;
    // Counts the chapter itself: modes 1, 1, 3, 3 make chapter 4 level 2 of mode 3.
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
