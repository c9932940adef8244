// The end of a level: the win bonus of 500 per bubble left and its timing, a classic level
// played to its win with the success popup, its stars and the profile it writes, "menu" to
// the map, and the loss and the failure popup.
#include <box2d/box2d.h>

#include <string>

#include "GameSceneFixture.h"
#include "board/CellCode.h"
#include "layers/FailureLayer.h"
#include "layers/SuccessLayer.h"
#include "scenes/MapScene.h"
#include "targets/TaskManager.h"
#include "utility/FunnyNumber.h"

namespace game::testing {
namespace {

class GameSceneEndTest : public GameSceneFixture {
protected:
    /// The first level of the classic file as chapter 1's, giving the shooter `bubbles`.
    void writeLevelWithBubbles(int bubbles) {
        writeAsset("levels/classicalbubble.xml",
                   "<levels><level a=\"1\" b=\"" + std::to_string(bubbles) +
                       "\" c=\"11\" d=\"4\"><row>33334444555</row>"
                       "<row>3334444555</row><row>55666333440</row></level></levels>");
    }

    /// Leaves the shooter of a started level with no bubble at all, as its last shot does.
    static void emptyShooter(GameScene* game) {
        game->getCat()->catReady(CellCode::kFirstColour, CellCode::kFirstColour, 0);
    }

    SuccessLayer* successPopup(const GameScene* game) const { return childOfType<SuccessLayer>(game); }
    FailureLayer* failurePopup(const GameScene* game) const { return childOfType<FailureLayer>(game); }

    bool mapIsRunning() const {
        engine::Scene* running = director->getRunningScene();
        return running && running != scene && childOfType<MapScene>(running);
    }
};

TEST_F(GameSceneEndTest, AWinWithNoBubblesLeftAddsNoBonusAndOpensThePopupAtOnce) {
    writeLevelWithBubbles(2);
    GameScene* game = openLevel();
    ASSERT_NE(game, nullptr);
    stepSeconds(4.5f);
    emptyShooter(game);
    ASSERT_EQ(game->getCat()->getRemainderBubbleCount()->getNumber(), 0);
    audio.clear();
    game->getBoard()->gameWin();
    EXPECT_FALSE(game->isShootingEnabled());
    stepFrames(3);
    ASSERT_NE(successPopup(game), nullptr);
    EXPECT_EQ(successPopup(game)->getScore(), 0);
    EXPECT_EQ(successPopup(game)->getLocalZOrder(), 200);
    EXPECT_EQ(audio.getRequests().back().rfind("effect:audio/", 0), 0u);
    EXPECT_EQ(timesPlayed("audio/energy.ogg"), 0) << "no bonus animation";
}

TEST_F(GameSceneEndTest, AWinWithTwelveBubblesLeftCountsInTheBonusAndOpensThePopupSixSecondsLater) {
    writeLevelWithBubbles(12);
    GameScene* game = openReadyLevel();
    ASSERT_NE(game, nullptr);
    FunnyNumber* score = game->getScoreNumber();
    ASSERT_EQ(score->getNumber(), 0);
    game->getBoard()->gameWin();
    EXPECT_EQ(score->getNumber(), 6000);
    stepFrames(2);
    EXPECT_LT(score->getShownValue(), 6000) << "the bonus counts in";
    stepFrames(3);
    EXPECT_EQ(score->getShownValue(), 6000);

    FunnyNumber* counter = game->getCat()->getRemainderBubbleCount();
    EXPECT_LT(counter->getNumber(), 12);
    stepSeconds(2.4f);
    EXPECT_EQ(counter->getNumber(), 0) << "one bubble flies off every 0.2 s";
    stepSeconds(6.0f - 2.5f - 0.15f);
    EXPECT_EQ(successPopup(game), nullptr);
    stepSeconds(0.3f);
    ASSERT_NE(successPopup(game), nullptr);
    EXPECT_EQ(successPopup(game)->getScore(), 6000);
    EXPECT_EQ(successPopup(game)->getStars(), game->getTaskManager()->getStars(6000));
}

TEST_F(GameSceneEndTest, TheWaitForFallingBubblesNeverExceedsFiveSeconds) {
    writeLevelWithBubbles(2);
    GameScene* game = openLevel();
    ASSERT_NE(game, nullptr);
    stepSeconds(4.5f);
    emptyShooter(game);
    *game->getBoard()->getFallNum() = 40;  // far more than the target's number still falling
    game->getBoard()->gameWin();
    stepSeconds(4.9f);
    EXPECT_EQ(successPopup(game), nullptr);
    stepSeconds(0.2f);
    EXPECT_NE(successPopup(game), nullptr);
}

TEST_F(GameSceneEndTest, TheMeadowPlayedToItsWinWritesTheProfileAndMenuLeadsToTheMap) {
    // Classic level 1 as chapter 1: save three rabbits with 32 bubbles, by play alone.
    GameScene* game = openReadyLevel(1, 1, 1);
    ASSERT_NE(game, nullptr);
    const TaskManager* task = game->getTaskManager();
    ASSERT_EQ(task->getTarShow()->getNumber(), 3);
    ScriptedPlayer player = playerFor(game);
    const int fired = player.play(game->getBoard()->getTotalBubbles());
    EXPECT_LT(fired, 32) << "won before the shooter ran dry";
    EXPECT_FALSE(game->isShootingEnabled()) << "the level has ended";
    EXPECT_GE(task->getCurShow()->getNumber(), 3) << "by freeing the rabbits";
    EXPECT_EQ(failurePopup(game), nullptr);

    player.wait(0.5f * static_cast<float>(32 - fired) + 6);
    SuccessLayer* popup = successPopup(game);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getChapter(), 1);
    // The bonus for the bubbles left and every bubble that came down have counted by now.
    const int finalScore = game->getScoreNumber()->getNumber();
    EXPECT_GE(finalScore, 500 * (32 - fired));
    for (const b2Body* body = game->getWorld()->GetBodyList(); body; body = body->GetNext())
        EXPECT_NE(body->GetType(), b2_dynamicBody) << "a bubble is still falling";
    EXPECT_EQ(popup->getScore(), finalScore);
    EXPECT_EQ(popup->getStars(), task->getStars(finalScore));
    EXPECT_EQ(popup->getStars(), 3) << "a meadow cleared this quickly earns three stars";
    EXPECT_EQ(store.getIntegerForKey("c1", -1), popup->getStars());
    EXPECT_EQ(store.getIntegerForKey("c2", -1), 0);
    EXPECT_EQ(store.getIntegerForKey("last_played_chapter", 0), 1);
    EXPECT_EQ(store.getIntegerForKey("current_peas", 0), 50 + finalScore / 300);
    EXPECT_EQ(store.getIntegerForKey("current_claws", 0), 6);
    EXPECT_EQ(audio.getRequests().back(), "effect:audio/success.ogg");
    const auto failed = failedLookups();
    EXPECT_TRUE(failed.empty()) << failed.front();

    tap(centreOf(popup->findDescendantByName("btn_menu")));
    stepFrames(2);
    EXPECT_TRUE(mapIsRunning());
}

TEST_F(GameSceneEndTest, ALostLevelShowsTheFailurePopupAfterASecond) {
    GameScene* game = openReadyLevel();
    ASSERT_NE(game, nullptr);
    game->getBoard()->gameLose();
    EXPECT_FALSE(game->isShootingEnabled());
    stepSeconds(0.95f);
    EXPECT_EQ(failurePopup(game), nullptr);
    stepSeconds(0.1f);
    ASSERT_NE(failurePopup(game), nullptr);
    EXPECT_EQ(failurePopup(game)->getChapter(), 1);
    EXPECT_EQ(timesPlayed("audio/fail.ogg"), 1);
    // The level ends once: a late win report changes nothing.
    game->getBoard()->gameWin();
    stepSeconds(2);
    EXPECT_EQ(successPopup(game), nullptr);
    const engine::Vec2 launch = game->getLaunchPoint();
    touch(launch + engine::Vec2{0, 200}, launch + engine::Vec2{0, 300});
    EXPECT_EQ(game->getFlyingBubble(), nullptr) << "no shot after the end";
}

}  // namespace
}  // namespace game::testing
