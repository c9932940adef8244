// The aiming line: shown while the player aims above the launch point, mirrored off the
// walls, limited to 400 units (1600 with the long-line item), stopped at the first bubble,
// in the prepared bubble's colour or a random one for an item.
#include <cmath>

#include "GameSceneFixture.h"
#include "board/CellCode.h"
#include "utility/AimingPoint.h"
#include "utility/GameItems.h"

namespace game::testing {
namespace {

class GameSceneAimingTest : public GameSceneFixture {
protected:
    /// One row of bubbles, which the classic board lifts to the top of the screen: the aiming
    /// line meets nothing for a long way.
    void writeOneRowLevel() {
        writeAsset(
            "levels/classicalbubble.xml",
            "<levels><level a=\"1\" b=\"30\" c=\"11\" d=\"4\"><row>33445566334</row></level></levels>");
    }

    /// Holds a touch that aims at `degrees` and plays a few frames so the dots settle.
    void aimAt(GameScene* game, float degrees) {
        const float radians = degrees * 3.14159265f / 180;
        const engine::Vec2 launch = game->getLaunchPoint();
        const engine::Vec2 direction{std::cos(radians), std::sin(radians)};
        engine::EventDispatcher* dispatcher = director->getEventDispatcher();
        dispatcher->dispatchTouchBegan(50, launch + direction * 100);
        dispatcher->dispatchTouchMoved(50, launch + direction * 200);
        stepFrames(3);
    }
    void letGo(GameScene* game) {
        const engine::Vec2 launch = game->getLaunchPoint();
        director->getEventDispatcher()->dispatchTouchEnded(50, launch + engine::Vec2{0, -100});
    }

    static int visibleDots(const GameScene* game) {
        int visible = 0;
        for (int i = 0; i < 32; ++i)
            visible += game->getAimDot(i)->isVisible() ? 1 : 0;
        return visible;
    }
};

TEST_F(GameSceneAimingTest, TheLineReaches400UnitsOr1600WithTheLongLineItem) {
    writeOneRowLevel();
    store.setIntegerForKey("gameitem3_count", 2);
    store.setBoolForKey("gameitem3_open", true);
    GameScene* game = openReadyLevel();
    ASSERT_NE(game, nullptr);
    // A shallow aim zig-zags between the walls below the board and meets no bubble.
    aimAt(game, 15);
    ASSERT_TRUE(game->isAimVisible());
    for (int frame = 0; frame < 120; frame += 7) {
        EXPECT_EQ(visibleDots(game), 8) << "frame " << frame;
        stepFrames(7);
    }
    letGo(game);
    EXPECT_FALSE(game->isAimVisible());

    EXPECT_TRUE(game->useGameItem3(game->getLaunchPoint()));
    EXPECT_FLOAT_EQ(game->getAimLength(), 1600);
    EXPECT_EQ(game->getItemButton(3)->getItemCount(), 1);
    // A second press while the long line is on consumes nothing.
    EXPECT_FALSE(game->useGameItem3(game->getLaunchPoint()));
    EXPECT_EQ(game->getItemButton(3)->getItemCount(), 1);

    aimAt(game, 15);
    EXPECT_EQ(visibleDots(game), 32);
    // Straight up the line stops at the row at the top, far short of 1600.
    aimAt(game, 90);
    const int upwards = visibleDots(game);
    EXPECT_GT(upwards, 8);
    EXPECT_LT(upwards, 32);
}

TEST_F(GameSceneAimingTest, DotsFoldOffBothWallsAndShrinkWithDistance) {
    writeOneRowLevel();
    GameScene* game = openReadyLevel();
    ASSERT_NE(game, nullptr);
    aimAt(game, 165);
    const float radians = game->getCat()->getAimingDirection() * 3.14159f / 180;
    const engine::Vec2 start = game->convertToNodeSpace(game->getCat()->getPreparedBubbleWorldVec());
    const float lo = game->getLeftEdge() + game->getShotRadius();
    const float hi = game->getRightEdge() - game->getShotRadius();
    int foldedOnce = 0;
    int foldedTwice = 0;
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        const AimingPoint* dot = game->getAimDot(i);
        const float d = dot->getDistance();
        float x = start.x + d * std::cos(radians);
        int folds = 0;
        while (x < lo || x > hi) {
            x = x < lo ? lo + (lo - x) : hi - (x - hi);
            ++folds;
        }
        foldedOnce += folds == 1 ? 1 : 0;
        foldedTwice += folds >= 2 ? 1 : 0;
        EXPECT_NEAR(dot->getPositionX(), x, 0.01f);
        EXPECT_NEAR(dot->getPositionY(), start.y + d * std::sin(radians), 0.01f);
        EXPECT_GE(dot->getPositionX(), lo - 0.01f);
        EXPECT_LE(dot->getPositionX(), hi + 0.01f);
        EXPECT_NEAR(dot->getScaleX(), std::max(0.25f - d / 100 * 0.01f, 0.125f), 1e-5f);
    }
    EXPECT_GT(foldedOnce, 0) << "some dots come back off the left wall";
    EXPECT_GT(foldedTwice, 0) << "and some off the right wall after that";
}

TEST_F(GameSceneAimingTest, TheLineTakesThePreparedColourOrARandomOneForAnItem) {
    store.setIntegerForKey("gameitem1_count", 3);
    store.setBoolForKey("gameitem1_open", true);
    GameScene* game = openReadyLevel();
    ASSERT_NE(game, nullptr);
    aimAt(game, 90);
    const char prepared = game->getCat()->getPreparedBubbleColor();
    EXPECT_EQ(game->getAimColour(), prepared);
    EXPECT_EQ(game->getAimDot(0)->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(CellCode::frameName(prepared)));
    letGo(game);

    // The hammer has no colour: every show draws one of the six.
    ASSERT_TRUE(game->useGameItem1(game->getLaunchPoint()));
    stepSeconds(0.5f);
    ASSERT_EQ(game->getCat()->getPreparedBubbleColor(), CellCode::kHammerItem);
    for (int show = 0; show < 6; ++show) {
        aimAt(game, 90);
        EXPECT_TRUE(CellCode::isColour(game->getAimColour())) << game->getAimColour();
        letGo(game);
    }
}

TEST_F(GameSceneAimingTest, AnItemButtonPressLetGoElsewhereUsesNothing) {
    store.setIntegerForKey("gameitem4_count", 1);
    store.setBoolForKey("gameitem4_open", true);
    GameScene* game = openReadyLevel();
    ASSERT_NE(game, nullptr);
    GameItems* bomb = game->getItemButton(4);
    touch(centreOf(bomb), centreOf(bomb) + engine::Vec2{0, 400});
    EXPECT_FLOAT_EQ(bomb->getScaleX(), 1.0f);
    EXPECT_EQ(bomb->getItemCount(), 1);
    EXPECT_NE(game->getCat()->getPreparedBubbleColor(), CellCode::kBombItem);
    EXPECT_EQ(game->getFlyingBubble(), nullptr) << "the release after a button press never shoots";

    tap(centreOf(bomb));
    EXPECT_EQ(bomb->getItemCount(), 0);
    stepSeconds(0.5f);
    EXPECT_EQ(game->getCat()->getPreparedBubbleColor(), CellCode::kBombItem);
}

}  // namespace
}  // namespace game::testing
