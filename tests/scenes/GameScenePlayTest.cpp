// A classic level played headless through the scene's own touches, shot after shot: groups
// clear, cut-off bubbles drop through the pegs into the buckets and score, and nothing the
// level asks for is missing from the game's art.
#include <box2d/box2d.h>

#include "GameSceneFixture.h"
#include "utility/FunnyNumber.h"
#include "utility/SkillButton.h"

namespace game::testing {
namespace {

class GameScenePlayTest : public GameSceneFixture {};

int fallingBodies(const b2World* world) {
    int count = 0;
    for (const b2Body* body = world->GetBodyList(); body; body = body->GetNext())
        count += body->GetType() == b2_dynamicBody ? 1 : 0;
    return count;
}

TEST_F(GameScenePlayTest, TwentyShotsOfAClassicLevelClearGroupsAndDropClustersIntoTheBuckets) {
    // Played as chapter 6, whose target (a hexagon monster) this level never meets, so all
    // twenty shots are played whatever the rabbits do.
    GameScene* game = openReadyLevel(1, 1, 6);
    ASSERT_NE(game, nullptr);
    ScriptedPlayer player = playerFor(game);
    int shots = 0;
    int clears = 0;
    int mostFalling = 0;
    while (shots < 20 && player.waitUntilReady()) {
        ASSERT_TRUE(player.shootAt(player.chooseAim())) << "shot " << shots + 1;
        ++shots;
        ASSERT_TRUE(player.waitForRoundOver()) << "shot " << shots;
        clears += game->getBoard()->getMatchCount() >= 3 ? 1 : 0;
        for (int frame = 0; frame < 30; ++frame) {
            mostFalling = std::max(mostFalling, fallingBodies(game->getWorld()));
            stepFrames(1);
        }
    }
    EXPECT_EQ(shots, 20);
    EXPECT_GE(clears, 5) << "a player aiming at its colour clears groups";
    EXPECT_GT(mostFalling, 0) << "clusters cut off from the top fall as bodies";
    player.wait(6);
    EXPECT_EQ(fallingBodies(game->getWorld()), 0) << "every fallen bubble reached a bucket";
    EXPECT_GT(game->getScoreNumber()->getNumber(), 0);
    EXPECT_GT(game->getSkillButton()->getPercentage(), 0) << "the score charges the skill";
    EXPECT_EQ(game->getCat()->getRemainderCount(), 32 - 20);
    const auto failed = failedLookups();
    EXPECT_TRUE(failed.empty()) << failed.front();
}

}  // namespace
}  // namespace game::testing
