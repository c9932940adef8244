// Pausing a level: the pause button works before the level has started, the back key does
// what the button does, and while the popup is up the shot, the physics and every animation
// of the level stand still until resumed.
#include <box2d/box2d.h>

#include <functional>

#include "GameSceneFixture.h"
#include "board/CellCode.h"
#include "layers/PauseLayer.h"
#include "layers/ShopLayer.h"
#include "shooter/NoBubbleSlideTag.h"

namespace game::testing {
namespace {

class GameScenePauseTest : public GameSceneFixture {
protected:
    PauseLayer* pausePopup(const GameScene* game) const { return childOfType<PauseLayer>(game); }
};

TEST_F(GameScenePauseTest, ThePauseButtonShrinksAndOpensThePopupBeforeTheLevelHasStarted) {
    GameScene* game = openLevel();
    ASSERT_NE(game, nullptr);
    ASSERT_FALSE(game->isGameStarted());
    engine::Sprite* button = game->getPauseButton();
    const engine::Vec2 onButton = centreOf(button);

    engine::EventDispatcher* dispatcher = director->getEventDispatcher();
    dispatcher->dispatchTouchBegan(1, onButton);
    stepSeconds(0.25f);
    EXPECT_NEAR(button->getScaleX(), 0.9f, 1e-3f);
    EXPECT_EQ(audio.getPlayedEffects().back(), "audio/dockover.ogg");
    dispatcher->dispatchTouchEnded(1, onButton);
    ASSERT_NE(pausePopup(game), nullptr);
    EXPECT_EQ(pausePopup(game)->getLocalZOrder(), 200);
    EXPECT_TRUE(game->isPaused());

    // Nothing of the level moves on: the cat never walks in while the popup is up.
    const engine::Vec2 catAt = game->getCat()->getPosition();
    stepSeconds(5);
    expectNear(game->getCat()->getPosition(), catAt);
    EXPECT_FALSE(game->isGameStarted());

    pausePopup(game)->resumeToGame();
    stepFrames(1);
    EXPECT_EQ(pausePopup(game), nullptr);
    stepSeconds(4);
    expectNear(game->getCat()->getPosition(), game->getLaunchPoint());
    EXPECT_TRUE(game->isGameStarted());
    EXPECT_NEAR(button->getScaleX(), 1.0f, 1e-3f) << "the release brought the button back";
}

TEST_F(GameScenePauseTest, AQuickTapOnThePauseButtonPausesAndAReleaseElsewhereDoesNot) {
    GameScene* game = openReadyLevel();
    ASSERT_NE(game, nullptr);
    const engine::Vec2 onButton = centreOf(game->getPauseButton());
    touch(onButton, onButton + engine::Vec2{0, -300});
    EXPECT_EQ(pausePopup(game), nullptr);
    EXPECT_FALSE(game->isPaused());
    stepSeconds(0.3f);
    EXPECT_NEAR(game->getPauseButton()->getScaleX(), 1.0f, 1e-3f);

    tap(onButton);  // began and ended in the same frame, before the shrink has shown
    EXPECT_NE(pausePopup(game), nullptr);
}

TEST_F(GameScenePauseTest, WhilePausedTheShotThePhysicsAndTheAnimationsStandStill) {
    GameScene* game = openReadyLevel();
    ASSERT_NE(game, nullptr);
    // A bubble falling through the pegs, as a cleared one would.
    engine::Sprite* falling =
        game->getBoard()->initBubbles(CellCode::kFirstColour, game->convertToWorldSpace({360, 900}));
    ASSERT_NE(falling, nullptr);
    stepFrames(5);
    const float fallingBefore = falling->getPositionY();
    ScriptedPlayer player = playerFor(game);
    ASSERT_TRUE(player.shootAt(80));
    ASSERT_LT(falling->getPositionY(), fallingBefore) << "the bubble falls while the level runs";
    engine::Sprite* shot = game->getFlyingBubble();
    ASSERT_NE(shot, nullptr);

    tap(centreOf(game->getPauseButton()));
    ASSERT_NE(pausePopup(game), nullptr);
    const engine::Vec2 shotAt = shot->getPosition();
    const engine::Vec2 fallingAt = falling->getPosition();
    const engine::Node* reserved = game->getCat()->getReservedBubble();
    const float reservedScale = reserved ? reserved->getScaleX() : 0;
    stepSeconds(3);
    EXPECT_EQ(game->getFlyingBubble(), shot);
    expectNear(shot->getPosition(), shotAt, 1e-4f);
    expectNear(falling->getPosition(), fallingAt, 1e-4f);
    if (reserved)
        EXPECT_FLOAT_EQ(reserved->getScaleX(), reservedScale) << "the new bubble's pop-in waits";

    pausePopup(game)->resumeToGame();
    stepFrames(2);
    EXPECT_LT(falling->getPositionY(), fallingAt.y) << "the fall goes on after the pause";
    if (game->getFlyingBubble())
        EXPECT_GT(shot->getPositionY(), shotAt.y) << "the shot flies on";
    ASSERT_TRUE(player.waitForRoundOver());
}

// The back key pauses the level just when the pause button would take a press: from the
// first frame, never once the level has ended, nor while a popup is over it (a popup that
// takes the key, like the shop, closes instead).
TEST_F(GameScenePauseTest, TheBackKeyPausesWhenThePauseButtonWould) {
    struct Case {
        const char* what;
        bool ready;  // the shooter stands ready first
        std::function<void(GameScene*)> then;
        bool pauses;
    };
    const Case cases[] = {
        {"in play", true, [](GameScene*) {}, true},
        {"before the shooter is ready", false, [](GameScene*) {}, true},
        {"lost", true, [](GameScene* game) { game->gameLose(); }, false},
        {"won", true, [](GameScene* game) { game->gameWin(); }, false},
        {"the offer of more bubbles up", true, [](GameScene* game) { game->popNoBubbleSlide(); }, false},
        {"the shop up", true, [](GameScene* game) { game->openShop(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameScene* game = c.ready ? openReadyLevel() : openLevel();
        ASSERT_NE(game, nullptr);
        c.then(game);
        stepFrames(1);
        audio.clear();
        pressBack();
        stepFrames(1);
        EXPECT_EQ(pausePopup(game) != nullptr, c.pauses);
        EXPECT_EQ(game->isPaused(), c.pauses);
        if (c.pauses)
            EXPECT_EQ(audio.getPlayedEffects(), std::vector<std::string>{"audio/dockover.ogg"});
        if (std::string(c.what) == "the shop up")
            EXPECT_EQ(childOfType<ShopLayer>(game), nullptr) << "the shop took the key and closed";
        if (std::string(c.what) == "the offer of more bubbles up")
            EXPECT_NE(game->getOffer(), nullptr);
        game->removeFromParent();
        stepFrames(1);
    }
}

// In the pause popup the back key resumes, and once the level runs again it pauses again.
TEST_F(GameScenePauseTest, TheBackKeyInThePausePopupResumesTheLevel) {
    GameScene* game = openReadyLevel();
    ASSERT_NE(game, nullptr);
    pressBack();
    ASSERT_NE(pausePopup(game), nullptr);
    stepSeconds(0.5f);
    pressBack();
    pressBack();  // the popup is closing: the level does not hear this one
    stepSeconds(0.6f);
    EXPECT_EQ(pausePopup(game), nullptr);
    EXPECT_FALSE(game->isPaused());
    pressBack();
    EXPECT_NE(pausePopup(game), nullptr);
}

}  // namespace
}  // namespace game::testing
