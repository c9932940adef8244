// Every spin and swing level of the map can be won by play with the bubbles it gives: the level
// bot's way of playing a level (LevelPlay) plays it as its chapter, with one of the three cats
// in turn, until its success popup opens.
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "board/BoardKinds.h"
#include "targets/TaskManager.h"
#include "tools/levelbot/LevelPlay.h"
#include "utility/ChapterTable.h"

namespace game::testing {
namespace {

/// Plays with different colours (the scene seeds its randomness from the clock) before a
/// level counts as not winnable.
constexpr int kPlays = 2;
constexpr int kCats = 3;

std::vector<int> turningChapters() {
    std::vector<int> chapters;
    for (int chapter = 1; chapter <= ChapterTable::kChapterCount; ++chapter) {
        const auto level = ChapterTable::levelOf(chapter);
        if (level && (level->mode == BoardKinds::kSpin || level->mode == BoardKinds::kSwing))
            chapters.push_back(chapter);
    }
    return chapters;
}

class SpinSwingLevelsPlayTest : public GameSceneFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SpinSwingLevelsPlayTest, IsWonByPlayWithTheBubblesItGives) {
    const int chapter = GetParam();
    const auto where = ChapterTable::levelOf(chapter);
    // Each cat plays a third of the levels, so all three aim at turning boards.
    store.setIntegerForKey(profile::kCurrentCat, 1 + chapter % kCats);
    std::string plays;
    for (int play = 0; play < kPlays; ++play) {
        clock.set(2024, 3, 1, 12, 0, play);
        GameScene* game = openLevel(where->mode, where->levelInMode, chapter);
        ASSERT_NE(game, nullptr);
        const PlayResult result = LevelPlay(game, [this](float dt) { director->step(dt); }).playToEnd();
        if (result.won()) {
            EXPECT_EQ(result.counted, 1) << "the anchor is counted freed once";
            EXPECT_LE(result.shotsFired, result.shotsGiven);
            return;
        }
        plays +=
            " [" + outcomeName(result.outcome) + " after " + std::to_string(result.shotsFired) + " shots]";
        game->removeFromParent();
        director->step(kFrame);
    }
    ADD_FAILURE() << BoardKinds::of(where->mode)->name << " level " << where->levelInMode << " (chapter "
                  << chapter << ") was not won in " << kPlays << " plays:" << plays;
}

INSTANTIATE_TEST_SUITE_P(EverySpinAndSwingChapter, SpinSwingLevelsPlayTest,
                         ::testing::ValuesIn(turningChapters()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Chapter" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace game::testing
