// The shot's flight in the game scene: its pace and sub-steps, a slow frame that still
// sub-steps and bounces, the swap refused while a shot flies, releases that do not shoot,
// the docking that hands the shot to the board, and a level too mean with its bubbles.
#include <cmath>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/armature/Armature.h"

namespace game::testing {
namespace {

class GameSceneShotTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        game = openReadyLevel();
        ASSERT_NE(game, nullptr);
        cat = game->getCat();
    }

    /// Fires at `degrees` through the scene's touches; a test failure when nothing leaves.
    void fire(float degrees) {
        ScriptedPlayer player = playerFor(game);
        ASSERT_TRUE(player.shootAt(degrees));
    }

    /// Where a path of `length` from `start` along `direction` ends after folding off the walls.
    engine::Vec2 folded(engine::Vec2 start, engine::Vec2 direction, float length) const {
        engine::Vec2 p = start + direction * length;
        const float lo = game->getLeftEdge() + game->getShotRadius();
        const float hi = game->getRightEdge() - game->getShotRadius();
        while (p.x < lo || p.x > hi)
            p.x = p.x < lo ? lo + (lo - p.x) : hi - (p.x - hi);
        return p;
    }

    GameScene* game = nullptr;
    Cats* cat = nullptr;
};

TEST_F(GameSceneShotTest, AShotFlies55UnitsAFrameAtPaceOneInStepsOfAtMostFourTenthsOfItsRadius) {
    fire(90);
    engine::Sprite* shot = game->getFlyingBubble();
    expectNear(shot->getPosition(), game->getLaunchPoint());
    EXPECT_EQ(shot->getLocalZOrder(), 10);
    EXPECT_FLOAT_EQ(shot->getScaleX(), game->getBoardScale());
    const float pace = game->getFlightPace();
    EXPECT_FLOAT_EQ(pace, cat->getPaceRatio());

    stepFrames(1);
    const float perFrame = 55 * pace;
    const float maxStep = 0.4f * game->getShotRadius();
    expectNear(shot->getPosition(), game->getLaunchPoint() + engine::Vec2{0, perFrame}, 0.01f);
    EXPECT_EQ(game->getLastFlightSteps(), static_cast<int>(std::ceil(perFrame / maxStep)));
    EXPECT_LE(game->getLastLongestStep(), maxStep + 1e-4f);
}

TEST_F(GameSceneShotTest, ASlowFrameMovesTheWholeDistanceInShortStepsAndBouncesOffTheWall) {
    fire(15);
    const engine::Vec2 start = game->getLaunchPoint();
    const engine::Vec2 direction = game->getFlightDirection();
    ASSERT_GT(direction.x, 0.96f);  // the cat's shallowest aim, to the right
    // At 60 frames a second a tenth of a second is six frames' worth: 330 units at pace 1.0.
    const float perSlowFrame = 330 * game->getFlightPace();
    const float maxStep = 0.4f * game->getShotRadius();

    director->step(0.1f);
    engine::Sprite* shot = game->getFlyingBubble();
    ASSERT_NE(shot, nullptr);
    expectNear(shot->getPosition(), start + direction * perSlowFrame, 0.05f);
    EXPECT_EQ(game->getLastFlightSteps(), static_cast<int>(std::ceil(perSlowFrame / maxStep)));
    EXPECT_LE(game->getLastLongestStep(), maxStep + 1e-4f);

    // The second slow frame crosses the right wall: the shot comes back mirrored and flies left.
    director->step(0.1f);
    ASSERT_EQ(game->getFlyingBubble(), shot) << "the shot should still fly below the board";
    expectNear(shot->getPosition(), folded(start, direction, 2 * perSlowFrame), 0.05f);
    EXPECT_NEAR(game->getFlightDirection().x, -direction.x, 1e-6f);
    EXPECT_NEAR(game->getFlightDirection().y, direction.y, 1e-6f);
    EXPECT_LE(game->getLastLongestStep(), maxStep + 1e-4f);
}

TEST_F(GameSceneShotTest, AShotThatTouchesTheBoardDocksThereAndFlashes) {
    const int before = cat->getRemainderCount();
    fire(90);
    const engine::RefPtr<engine::Sprite> shot(game->getFlyingBubble());
    const char code = static_cast<char>(shot->getTag());
    stepFrames(30);
    EXPECT_EQ(game->getFlyingBubble(), nullptr);
    EXPECT_EQ(cat->getRemainderCount(), before - 1);
    BubbleClear* board = game->getBoard();
    ASSERT_GE(board->getDockRow(), 0) << "the straight shot found a free cell";
    // The cell holds the shot's colour unless its group was cleared at once.
    if (board->getMatchCount() < 3)
        EXPECT_EQ(board->getCellCode(board->getDockRow(), board->getDockCol()), code);
    EXPECT_EQ(shot->getParent(), nullptr) << "the flash removes itself after its fade";
}

TEST_F(GameSceneShotTest, TheSwapButtonIsRefusedWhileAShotFliesAndWorksOnceTheCatIsReady) {
    const engine::Vec2 swapButton = cat->convertToWorldSpace(cat->getExchangeArmature()->getPosition());
    fire(90);
    const engine::Node* prepared = cat->getPreparedBubble();
    ASSERT_NE(game->getFlyingBubble(), nullptr);
    tap(swapButton);
    EXPECT_EQ(cat->getPreparedBubble(), prepared);
    EXPECT_NE(game->getFlyingBubble(), nullptr) << "the tap neither swaps nor fires";

    ScriptedPlayer player = playerFor(game);
    ASSERT_TRUE(player.waitForRoundOver());
    ASSERT_TRUE(player.waitUntilReady());
    const engine::Node* first = cat->getPreparedBubble();
    const engine::Node* second = cat->getReservedBubble();
    tap(swapButton);
    EXPECT_EQ(cat->getPreparedBubble(), second);
    EXPECT_EQ(cat->getReservedBubble(), first);
    EXPECT_EQ(game->getFlyingBubble(), nullptr);
}

TEST_F(GameSceneShotTest, ReleasesBelowTheLaunchPointDoNotShoot) {
    const engine::Vec2 launch = game->getLaunchPoint();
    const int before = cat->getRemainderCount();
    const std::vector<engine::Vec2> releases = {
        launch + engine::Vec2{0, -1}, launch + engine::Vec2{-300, -20}, launch + engine::Vec2{250, -150}};
    for (engine::Vec2 release : releases) {
        SCOPED_TRACE(::testing::Message() << "release at " << release.x << ", " << release.y);
        touch(launch + engine::Vec2{0, 200}, release);
        EXPECT_EQ(game->getFlyingBubble(), nullptr);
        EXPECT_EQ(cat->getRemainderCount(), before);
        EXPECT_FALSE(game->isAimVisible()) << "every release hides the line";
    }
    touch(launch + engine::Vec2{0, 200}, launch + engine::Vec2{40, 1});
    EXPECT_NE(game->getFlyingBubble(), nullptr) << "just above the launch point it fires";
}

TEST_F(GameSceneShotTest, ANewShotWaitsUntilTheBoardHasFinishedTheLastOne) {
    fire(90);
    // The shot docks within a few frames; the board is busy with it for a while after.
    ScriptedPlayer player = playerFor(game);
    for (int frame = 0; frame < 120 && game->getBoard()->getRoundOver(); ++frame)
        stepFrames(1);
    ASSERT_FALSE(game->getBoard()->getRoundOver());
    const int before = cat->getRemainderCount();
    const engine::Vec2 launch = game->getLaunchPoint();
    touch(launch + engine::Vec2{0, 200}, launch + engine::Vec2{0, 300});
    EXPECT_EQ(game->getFlyingBubble(), nullptr);
    EXPECT_EQ(cat->getRemainderCount(), before);
    ASSERT_TRUE(player.waitUntilReady());
    touch(launch + engine::Vec2{0, 200}, launch + engine::Vec2{0, 300});
    EXPECT_NE(game->getFlyingBubble(), nullptr);
}

// A shot that clears the last bubbles of a colour leaves no bubble of that colour waiting in
// the shooter: once the round is over, it takes a colour still on the board.
TEST_F(GameSceneFixture, TheShooterNeverHoldsAColourTheBoardNoLongerHas) {
    writeAsset("levels/classicalbubble.xml",
               "<levels><level a=\"1\" b=\"30\" c=\"11\" d=\"6\">"
               "<row>44444444444</row><row>44444344444</row></level></levels>");
    GameScene* game = openReadyLevel(1, 1, 1);
    ASSERT_NE(game, nullptr);
    BubbleClear* board = game->getBoard();
    const char red = board->getPalette()[0];
    const char green = board->getPalette()[2];
    ASSERT_EQ(board->coloursOnBoard().find(red) != std::string::npos, true);
    game->getCat()->catReady(red, green, 10);  // a red one ready and a green one behind it
    stepSeconds(1);
    // Two reds under the one on the board: the three go, and red is gone from the board.
    board->dockBubble(board->convertToWorldSpace(board->getCellPosition(2, 5)), red, 1.0f);
    board->dockBubble(board->convertToWorldSpace(board->getCellPosition(2, 6)), red, 1.0f);
    for (int frame = 0; frame < 240 && !board->getRoundOver(); ++frame)
        stepFrames(1);
    stepFrames(2);
    EXPECT_EQ(board->coloursOnBoard(), std::string(1, board->getPalette()[1]));
    ASSERT_NE(game->getCat()->getPreparedBubble(), nullptr);
    EXPECT_EQ(game->getCat()->getPreparedBubbleColor(), board->getPalette()[1]) << "red gave way";
    EXPECT_EQ(game->getCat()->getReservedBubble()->getTag(), board->getPalette()[1]) << "and so did green";
}

using GameSceneBubbleCountTest = GameSceneFixture;

TEST_F(GameSceneBubbleCountTest, ALevelAskingForNoBubblesStillFillsTheShooterAndComesToAnEnd) {
    writeAsset("levels/classicalbubble.xml",
               "<levels><level a=\"1\" b=\"0\" c=\"11\" d=\"4\"><row>33445566334</row></level></levels>");
    GameScene* game = openReadyLevel();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getCat()->getRemainderCount(), 2);
    ScriptedPlayer player = playerFor(game);
    EXPECT_EQ(player.play(2), 2);
    player.wait(1.5f);
    EXPECT_FALSE(game->isOfferReady()) << "the empty shooter brings up the offer of more bubbles";
}

}  // namespace
}  // namespace game::testing
