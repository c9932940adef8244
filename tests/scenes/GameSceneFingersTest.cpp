// Fingers on a level: one held across a pause (the back key, or another finger on the pause
// button) is taken away and acts on nothing; two at once, only the first plays, so a second
// finger neither resets the slingshot's pull nor puts the pen away, and nothing fires for it.
#include <string>

#include "GameSceneFixture.h"
#include "board/CellCode.h"
#include "layers/PauseLayer.h"
#include "shooter/CatCerulean.h"
#include "utility/GameItems.h"

namespace game::testing {
namespace {

constexpr int kPlaying = 1;  // the finger that plays
constexpr int kOther = 2;    // a second finger

class GameSceneFingersTest : public GameSceneFixture {
protected:
    void offerPaint(int stock) {
        store.setBoolForKey(profile::itemOpenKey(kPaintItem), true);
        store.setIntegerForKey(profile::itemCountKey(kPaintItem), stock);
    }
    int paintStock() const { return store.getIntegerForKey(profile::itemCountKey(kPaintItem), -1); }
    int peas() const { return store.getIntegerForKey(profile::kCurrentPeas, -1); }

    /// Where a finger puts the pen's tip on a colour bubble of the board's second lowest row.
    static engine::Vec2 penOverABubble(const GameScene* game) {
        const BubbleClear* board = game->getBoard();
        const int row = board->getRowCount() - 2;
        for (int col = 0; col < board->getColumnCount(); ++col) {
            if (CellCode::isColour(board->getCellCode(row, col)))
                return board->convertToWorldSpace(board->getCellPosition(row, col)) - engine::Vec2{-80, 80};
        }
        ADD_FAILURE() << "no colour bubble in row " << row;
        return {};
    }

    /// A point above the launch point, where a release of the pink cat fires.
    static engine::Vec2 aboveTheCat(const GameScene* game) {
        return game->convertToWorldSpace(game->getLaunchPoint()) + engine::Vec2{-60, 300};
    }

    PauseLayer* pausePopup(const GameScene* game) const { return childOfType<PauseLayer>(game); }

    static constexpr int kPaintItem = 2;
};

// A finger aiming or dragging the pen when the level pauses no longer acts: its lift fires
// nothing, spends and buys nothing, and the map after a quit shows the peas untouched.
TEST_F(GameSceneFingersTest, AFingerHeldAcrossThePauseActsOnNothing) {
    struct Case {
        const char* what;
        int paint;     // in stock
        bool onPen;    // the finger drags the pen
        bool backKey;  // the back key pauses, else another finger on the pause button
        bool quit;     // then Quit, before the lift
    };
    const Case cases[] = {
        {"aiming, then the back key", 2, false, true, false},
        {"aiming, then another finger on the pause button", 2, false, false, false},
        {"the pen over a bubble, then the back key", 2, true, true, false},
        {"the pen with none in stock, another finger pauses and quits", 0, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        offerPaint(c.paint);
        store.setIntegerForKey(profile::kCurrentPeas, 1000);
        GameScene* game = openReadyLevel();
        ASSERT_NE(game, nullptr);
        const int bubbles = game->getCat()->getRemainderCount();
        engine::EventDispatcher* dispatcher = director->getEventDispatcher();
        const engine::Vec2 start = c.onPen ? centreOf(game->getItemButton(kPaintItem)) : aboveTheCat(game);
        const engine::Vec2 end = c.onPen ? penOverABubble(game) : aboveTheCat(game) + engine::Vec2{40, 20};
        dispatcher->dispatchTouchBegan(kPlaying, start);
        dispatcher->dispatchTouchMoved(kPlaying, end);
        ASSERT_EQ(game->getPenSprite() != nullptr, c.onPen);

        if (c.backKey) {
            pressBack();
        } else {
            dispatcher->dispatchTouchBegan(kOther, centreOf(game->getPauseButton()));
            dispatcher->dispatchTouchEnded(kOther, centreOf(game->getPauseButton()));
        }
        ASSERT_NE(pausePopup(game), nullptr);
        EXPECT_EQ(game->getPenSprite(), nullptr) << "the pen is put away at the pause";
        EXPECT_FALSE(game->isAimVisible());
        if (c.quit) {
            stepSeconds(0.6f);
            tap(centreOf(pausePopup(game)->getLayout().find("btn_quit")));
        }
        dispatcher->dispatchTouchMoved(kPlaying, end + engine::Vec2{5, 5});
        dispatcher->dispatchTouchEnded(kPlaying, end + engine::Vec2{5, 5});
        EXPECT_EQ(game->getFlyingBubble(), nullptr) << "nothing fired";
        EXPECT_EQ(game->getCat()->getRemainderCount(), bubbles);
        EXPECT_EQ(paintStock(), c.paint);
        EXPECT_EQ(peas(), 1000);
        if (c.quit) {
            stepSeconds(1);
            EXPECT_EQ(peas(), 1000) << "the map opens with the peas the level started with";
        } else {
            pausePopup(game)->resumeToGame();
            stepSeconds(1);
            EXPECT_EQ(game->getFlyingBubble(), nullptr);
            EXPECT_EQ(game->getCat()->getRemainderCount(), bubbles);
            game->removeFromParent();
            stepFrames(1);
        }
    }
}

// A second finger while the first pulls the slingshot changes nothing: the pull stays, the
// first finger's release fires, and the pouch goes back to rest.
TEST_F(GameSceneFingersTest, ASecondFingerLeavesTheSlingshotsPullAlone) {
    store.setIntegerForKey(profile::kCurrentCat, 2);
    GameScene* game = openReadyLevel();
    ASSERT_NE(game, nullptr);
    auto* cat = dynamic_cast<CatCerulean*>(game->getCat());
    ASSERT_NE(cat, nullptr);
    const engine::Vec2 rest = cat->getSlingshotSlot()->getPosition();
    const engine::Vec2 launch = game->convertToWorldSpace(game->getLaunchPoint());
    engine::EventDispatcher* dispatcher = director->getEventDispatcher();
    dispatcher->dispatchTouchBegan(kPlaying, launch + engine::Vec2{0, -20});
    dispatcher->dispatchTouchMoved(kPlaying, launch + engine::Vec2{-100, -150});
    dispatcher->dispatchTouchMoved(kPlaying, launch + engine::Vec2{-100, -150});
    const engine::Vec2 pulled = cat->getSlingshotSlot()->getPosition();
    ASSERT_GT(pulled.distance(rest), 15.0f);

    for (const engine::Vec2 other : {launch + engine::Vec2{0, -20}, launch + engine::Vec2{200, 400}}) {
        dispatcher->dispatchTouchBegan(kOther, other);
        dispatcher->dispatchTouchMoved(kOther, other + engine::Vec2{30, -60});
        expectNear(cat->getSlingshotSlot()->getPosition(), pulled);
        EXPECT_TRUE(cat->isSlotGrabbed());
        dispatcher->dispatchTouchEnded(kOther, other + engine::Vec2{30, -60});
        EXPECT_EQ(game->getFlyingBubble(), nullptr);
    }
    dispatcher->dispatchTouchEnded(kPlaying, launch + engine::Vec2{-100, -150});
    EXPECT_NE(game->getFlyingBubble(), nullptr) << "the pull fires";
    stepSeconds(0.5f);
    expectNear(cat->getSlingshotSlot()->getPosition(), rest);
    expectNear(cat->getPreparedBubble()->getPosition(), rest);
}

// A second finger while the first drags the pen neither puts the pen away nor fires; the pen
// finger's release paints.
TEST_F(GameSceneFingersTest, ASecondFingerLeavesThePenAlone) {
    offerPaint(2);
    GameScene* game = openReadyLevel();
    ASSERT_NE(game, nullptr);
    engine::EventDispatcher* dispatcher = director->getEventDispatcher();
    dispatcher->dispatchTouchBegan(kPlaying, centreOf(game->getItemButton(kPaintItem)));
    dispatcher->dispatchTouchMoved(kPlaying, penOverABubble(game));
    engine::Sprite* pen = game->getPenSprite();
    ASSERT_NE(pen, nullptr);

    dispatcher->dispatchTouchBegan(kOther, aboveTheCat(game));
    dispatcher->dispatchTouchMoved(kOther, aboveTheCat(game) + engine::Vec2{10, 0});
    dispatcher->dispatchTouchEnded(kOther, aboveTheCat(game) + engine::Vec2{10, 0});
    EXPECT_EQ(game->getPenSprite(), pen) << "the pen stays in the first finger's hand";
    EXPECT_EQ(game->getFlyingBubble(), nullptr) << "the other finger fires nothing";

    dispatcher->dispatchTouchEnded(kPlaying, penOverABubble(game));
    EXPECT_EQ(paintStock(), 1) << "the pen finger's release paints";
    EXPECT_EQ(game->getFlyingBubble(), nullptr);
}

}  // namespace
}  // namespace game::testing
