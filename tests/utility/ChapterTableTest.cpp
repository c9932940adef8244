// The chapters of the map and the levels they play: the board kind and the ordinal of each
// chapter among the chapters of its kind, as docs/targets.md lists them.
#include <gtest/gtest.h>

#include <optional>

#include "board/BoardKinds.h"
#include "utility/ChapterTable.h"

namespace game::testing {
namespace {

// Checks ChapterTable in both directions, from a chapter to its board kind and level and back
// again. Chosen chapters are compared with fixed values first, including 0 and 61 just outside the
// map; loops then cover every level of the three kinds and every chapter. The last test ties the
// table to BoardKinds, so a change to either one has to keep the two in step.
struct ChapterCase {
    int chapter;
    // Empty for a number that is no chapter.
    std::optional<ChapterTable::Level> level;
};

class ChapterTableTest : public ::testing::TestWithParam<ChapterCase> {};

TEST_P(ChapterTableTest, GivesEachChapterItsBoardKindAndLevel) {
    EXPECT_EQ(ChapterTable::levelOf(GetParam().chapter), GetParam().level);
    // Only a real chapter can be turned back. Chapter 22, for instance, gives mode 1 and level 10,
    // and looking up that pair has to return 22.
    if (GetParam().level)
        EXPECT_EQ(ChapterTable::chapterOf(GetParam().level->mode, GetParam().level->levelInMode),
                  GetParam().chapter);
}

INSTANTIATE_TEST_SUITE_P(Map, ChapterTableTest,
                         ::testing::Values(ChapterCase{1, ChapterTable::Level{1, 1}},
                                           ChapterCase{3, ChapterTable::Level{3, 1}},
                                           ChapterCase{5, ChapterTable::Level{1, 3}},
                                           ChapterCase{7, ChapterTable::Level{4, 1}},
                                           ChapterCase{22, ChapterTable::Level{1, 10}},
                                           ChapterCase{41, ChapterTable::Level{4, 13}},
                                           ChapterCase{59, ChapterTable::Level{1, 19}},
                                           ChapterCase{60, ChapterTable::Level{3, 22}},
                                           ChapterCase{0, std::nullopt}, ChapterCase{61, std::nullopt}));

// The three counts add up to 60, which agrees with 60 being the last chapter that has a level.
TEST(ChapterTableKinds, EveryLevelOfEachKindIsPlayedByExactlyOneChapter) {
    // 19 classic, 22 spin and 19 swing levels, numbered without gaps.
    for (auto [mode, levels] : {std::pair{1, 19}, std::pair{3, 22}, std::pair{4, 19}}) {
        for (int level = 1; level <= levels; ++level)
            EXPECT_TRUE(ChapterTable::chapterOf(mode, level)) << mode << " " << level;
        // One level past the end has to be empty, which makes the counts exact and not just lower
        // limits.
        EXPECT_FALSE(ChapterTable::chapterOf(mode, levels + 1)) << mode;
    }
    EXPECT_FALSE(ChapterTable::chapterOf(2, 1)) << "no chapter plays the sliding board";
}

TEST(ChapterTableKinds, TheKindsTheMapPlaysAreThoseOfTheBoardKindTable) {
    for (int chapter = 1; chapter <= ChapterTable::kChapterCount; ++chapter) {
        // The result of levelOf() is used unchecked, which relies on each chapter from 1 to
        // kChapterCount having a level.
        const BoardKind* kind = BoardKinds::of(ChapterTable::levelOf(chapter)->mode);
        ASSERT_NE(kind, nullptr) << "chapter " << chapter;
        EXPECT_TRUE(kind->onMap) << "chapter " << chapter << " plays " << kind->name;
    }
    // The other direction: a kind marked onMap needs a chapter that plays its level 1, and a kind
    // without the mark must have none.
    for (const BoardKind& kind : BoardKinds::all())
        EXPECT_EQ(ChapterTable::chapterOf(kind.mode, 1).has_value(), kind.onMap) << kind.name;
}

}  // namespace
}  // namespace game::testing
