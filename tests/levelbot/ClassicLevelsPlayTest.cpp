// Every classic level of the map can be won by play with the bubbles it gives, with each of
// the three cats: the level bot's way of playing a level (LevelPlay) plays it as its chapter,
// against that chapter's target, until its success popup opens.
#include <string>
#include <tuple>
#include <vector>

#include "GameSceneFixture.h"
#include "board/BoardKinds.h"
#include "targets/TaskManager.h"
#include "tools/levelbot/LevelPlay.h"
#include "utility/ChapterTable.h"

namespace game::testing {
namespace {

constexpr int kClassicMode = BoardKinds::kClassic;
/// Plays with different colours (the scene seeds its randomness from the clock) before a
/// level counts as not winnable: a player may need a second go, the scripted one too.
constexpr int kPlays = 4;

std::vector<int> classicChapters() {
    std::vector<int> chapters;
    for (int chapter = 1; chapter <= ChapterTable::kChapterCount; ++chapter) {
        if (const auto level = ChapterTable::levelOf(chapter); level && level->mode == kClassicMode)
            chapters.push_back(chapter);
    }
    return chapters;
}

/// The pink cat, the cerulean cat with its slingshot and the purple cat with its cannon.
constexpr int kCats[] = {1, 2, 3};

class ClassicLevelsPlayTest : public GameSceneFixture,
                              public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(ClassicLevelsPlayTest, IsWonByPlayWithTheBubblesItGives) {
    const auto [chapter, cat] = GetParam();
    const int level = ChapterTable::levelOf(chapter)->levelInMode;
    store.setIntegerForKey(profile::kCurrentCat, cat);
    std::string plays;
    for (int play = 0; play < kPlays; ++play) {
        clock.set(2024, 3, 1, 12, 0, play);
        GameScene* game = openLevel(kClassicMode, level, chapter);
        ASSERT_NE(game, nullptr);
        ASSERT_NE(game->getTaskManager()->getTarShow(), nullptr) << "the target counts something";
        const PlayResult result = LevelPlay(game, [this](float dt) { director->step(dt); }).playToEnd();
        if (result.won()) {
            EXPECT_GE(result.counted, result.needed) << "won before the target was met";
            EXPECT_LE(result.shotsFired, result.shotsGiven);
            EXPECT_GE(result.stars, 1);
            return;
        }
        plays += " [" + outcomeName(result.outcome) + ", " + std::to_string(result.counted) + " of " +
                 std::to_string(result.needed) + " after " + std::to_string(result.shotsFired) + " shots]";
        game->removeFromParent();
        director->step(kFrame);
    }
    ADD_FAILURE() << "classic level " << level << " (chapter " << chapter << ") was not won with cat " << cat
                  << " in " << kPlays << " plays:" << plays;
}

INSTANTIATE_TEST_SUITE_P(EveryClassicChapter, ClassicLevelsPlayTest,
                         ::testing::Combine(::testing::ValuesIn(classicChapters()),
                                            ::testing::ValuesIn(kCats)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return "Chapter" + std::to_string(std::get<0>(info.param)) + "Cat" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace game::testing
