// Nothing on the play field acts once a level has ended: after a win or a loss a tap on the
// pause button, an item or the charged skill changes nothing, spends nothing and leaves the
// popup to record the level once; and leaving a paused level records nothing.
#include <functional>

#include "GameSceneFixture.h"
#include "layers/FailureLayer.h"
#include "layers/PauseLayer.h"
#include "layers/SuccessLayer.h"
#include "scenes/MapScene.h"
#include "utility/GameItems.h"
#include "utility/SkillButton.h"

namespace game::testing {
namespace {

class GameSceneLevelEndTest : public GameSceneFixture {
protected:
    /// A level with the hammer in stock, the bomb to be bought, plenty of peas and the skill
    /// fully charged.
    GameScene* openLevelWithEverythingAtHand() {
        store.setBoolForKey(profile::itemOpenKey(1), true);
        store.setIntegerForKey(profile::itemCountKey(1), 2);
        store.setBoolForKey(profile::itemOpenKey(4), true);
        store.setIntegerForKey(profile::itemCountKey(4), 0);
        store.setIntegerForKey(profile::kCurrentPeas, 5000);
        GameScene* game = openReadyLevel();
        if (game)
            game->getSkillButton()->setPercentage(100);
        return game;
    }

    /// Taps the pause button, both items and the skill.
    void tapEverything(GameScene* game) {
        tap(centreOf(game->getPauseButton()));
        tap(centreOf(game->getItemButton(1)));
        tap(centreOf(game->getItemButton(4)));
        tap(centreOf(game->getSkillButton()));
    }

    /// Checks that the taps took nothing and loaded nothing.
    void expectNothingActed(const GameScene* game) {
        EXPECT_EQ(childOfType<PauseLayer>(game), nullptr) << "no pause after the end";
        EXPECT_FALSE(game->isPaused());
        EXPECT_EQ(store.getIntegerForKey(profile::itemCountKey(1), -1), 2) << "no hammer spent";
        EXPECT_FLOAT_EQ(game->getSkillButton()->getPercentage(), 100) << "the charge stays";
        const Cats* cat = game->getCat();
        if (cat->getPreparedBubble()) {
            const char code = cat->getPreparedBubbleColor();
            EXPECT_TRUE(code >= '3' && code <= '8') << "nothing was loaded: " << code;
        }
    }

    int peas() const { return store.getIntegerForKey(profile::kCurrentPeas, -1); }
};

TEST_F(GameSceneLevelEndTest, AfterAWinTheTapsChangeNothingAndThePopupRecordsTheLevelOnce) {
    GameScene* game = openLevelWithEverythingAtHand();
    ASSERT_NE(game, nullptr);
    const int claws = store.getIntegerForKey(profile::kCurrentClaws, profile::kCurrentClawsDefault);
    game->getBoard()->gameWin();
    ASSERT_FALSE(game->isShootingEnabled());
    tapEverything(game);
    expectNothingActed(game);
    EXPECT_EQ(peas(), 5000) << "no bomb bought";

    // The way to the success popup goes on and is not stopped by a pause.
    stepSeconds(0.2f);
    tapEverything(game);
    expectNothingActed(game);
    const int left = game->getBoard()->getTotalBubbles();
    stepSeconds(0.5f * static_cast<float>(left) + 6);
    const SuccessLayer* popup = childOfType<SuccessLayer>(game);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(store.getIntegerForKey(profile::chapterStarsKey(1), -1), popup->getStars());
    EXPECT_EQ(store.getIntegerForKey(profile::kCurrentClaws, -1), claws + 1) << "one claw back, once";
    EXPECT_EQ(peas(), 5000 + popup->getScore() / 300) << "the bonus, once";
    EXPECT_EQ(childOfType<FailureLayer>(game), nullptr);
}

TEST_F(GameSceneLevelEndTest, AfterALossTheTapsChangeNothingAndBuyNothing) {
    GameScene* game = openLevelWithEverythingAtHand();
    ASSERT_NE(game, nullptr);
    game->getBoard()->gameLose();
    tapEverything(game);
    expectNothingActed(game);
    EXPECT_EQ(peas(), 5000) << "no bomb bought after the loss";
    stepSeconds(1.1f);
    ASSERT_NE(childOfType<FailureLayer>(game), nullptr);
    EXPECT_EQ(peas(), 5000);
    EXPECT_EQ(store.getIntegerForKey(profile::chapterStarsKey(1), -1), -1) << "nothing recorded";
}

TEST_F(GameSceneLevelEndTest, ATouchHeldOnAButtonAsTheLevelEndsUsesNothingAndRestoresIt) {
    GameScene* game = openLevelWithEverythingAtHand();
    ASSERT_NE(game, nullptr);
    GameItems* hammer = game->getItemButton(1);
    engine::EventDispatcher* dispatcher = director->getEventDispatcher();
    dispatcher->dispatchTouchBegan(9, centreOf(hammer));
    ASSERT_LT(hammer->getScaleX(), 0.95f);
    game->getBoard()->gameWin();
    dispatcher->dispatchTouchEnded(9, centreOf(hammer));
    EXPECT_FLOAT_EQ(hammer->getScaleX(), 1.0f);
    expectNothingActed(game);
}

TEST_F(GameSceneLevelEndTest, LeavingAPausedLevelRecordsNothing) {
    for (const char* button : {"btn_quit", "btn_retry"}) {
        SCOPED_TRACE(button);
        store.setIntegerForKey(profile::kCurrentPeas, 120);
        GameScene* game = openReadyLevel();
        ASSERT_NE(game, nullptr);
        const int claws = store.getIntegerForKey(profile::kCurrentClaws, profile::kCurrentClawsDefault);
        tap(centreOf(game->getPauseButton()));
        PauseLayer* pause = childOfType<PauseLayer>(game);
        ASSERT_NE(pause, nullptr);
        tap(centreOf(pause->getLayout().find(button)));
        stepSeconds(1);
        EXPECT_NE(childOfType<MapScene>(director->getRunningScene()), nullptr);
        EXPECT_EQ(store.getIntegerForKey(profile::chapterStarsKey(1), -1), -1);
        EXPECT_EQ(store.getIntegerForKey(profile::kCurrentClaws, profile::kCurrentClawsDefault), claws);
        EXPECT_EQ(peas(), 120) << "no peas gained; the map's bar keeps the balance it finds";
        director->reset();
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->step(0);
    }
}

}  // namespace
}  // namespace game::testing
