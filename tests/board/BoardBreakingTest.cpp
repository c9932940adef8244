// Fragile bubbles break: each frangible code empties its cell, scores 20, shows the shards
// and lets go of what it held; a shot passing close breaks them and flies on, and bubbles
// cut off from the top break one after another instead of falling.
#include "CreatureFixture.h"
#include "engine/core/Ref.h"

namespace game::testing {
namespace {

const std::string kFull = "33333333333";
const std::string kEmpty = "00000000000";
constexpr const char* kBreakSound = "audio/throught.ogg";

class BoardBreakingTest : public CreatureFixture {};

TEST_F(BoardBreakingTest, EveryFrangibleBubbleBreaksIntoAnEmptyCellWorthTwentyPoints) {
    enum class Content { Gone, Released, Freed };
    struct Case {
        char code;
        Content content;
    };
    const Case cases[] = {
        {'2', Content::Gone},      // the empty bubble
        {'k', Content::Released},  // peas, a clock, a fish: the glass goes, the content floats off
        {'r', Content::Released},  //
        {'s', Content::Released},  //
        {'w', Content::Freed},     // the rabbit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.code));
        audio.clear();
        PlayBoard* board = liveBoard({kFull, std::string("00000") + c.code + "00000"});
        engine::RefPtr<engine::Sprite> node = board->getCellSprite(1, 5);
        ASSERT_TRUE(node);
        ASSERT_EQ(board->getCellCode(1, 5), c.code);

        board->breakBubble(1, 5);
        EXPECT_EQ(board->getCellCode(1, 5), '0');
        EXPECT_EQ(board->getCellSprite(1, 5), nullptr);
        EXPECT_EQ(score->getNumber(), 20);
        EXPECT_EQ(timesPlayed(kBreakSound), 1);
        const std::vector<engine::Node*> shards = animationsShown(board, "bubble_break");
        ASSERT_EQ(shards.size(), 1u);
        EXPECT_EQ(shards[0]->getPosition(), board->getCellPosition(1, 5));
        EXPECT_EQ(shards[0]->getLocalZOrder(), 5);

        switch (c.content) {
            case Content::Gone:
                EXPECT_EQ(node->getParent(), nullptr);
                break;
            case Content::Released:
                EXPECT_EQ(node->getChildByTag(1), nullptr) << "the glass is gone";
                break;
            case Content::Freed:
                EXPECT_EQ(node->getChildByTag(2), nullptr) << "the glass is gone";
                EXPECT_NE(node->getChildByTag(1), nullptr) << "the rabbit stays";
                EXPECT_EQ(node->getLocalZOrder(), 100);
                EXPECT_EQ(timesPlayed("audio/animal.mp3"), 1);
                break;
        }
        stepSeconds(0.5f);
        if (c.content != Content::Gone) {
            EXPECT_NEAR(node->getScale(), 1.5f, 0.05f) << "it grows to twice its size in a second";
            if (c.content == Content::Released)
                EXPECT_LT(node->getOpacity(), 200) << "as it fades";
        }
        stepSeconds(0.55f);
        EXPECT_EQ(node->getParent(), nullptr) << "whatever it held has gone after a second";
        EXPECT_EQ(animationsShown(board, "bubble_break").size(), 1u);
        stepSeconds(0.5f);
        EXPECT_TRUE(animationsShown(board, "bubble_break").empty()) << "the shards show for 1.5 s";
        board->removeFromParent();
    }
}

TEST_F(BoardBreakingTest, ABreakFindingNoFragileBubbleLeavesTheCellAlone) {
    PlayBoard* board = liveBoard({kFull, "20000000000"});
    engine::Sprite* colour = board->getCellSprite(0, 3);
    const CellIndex cells[] = {{0, 3}, {1, 4}, {-1, 0}, {0, 11}, {100, 0}};
    for (CellIndex cell : cells)
        board->breakBubble(cell.row, cell.col);
    EXPECT_EQ(board->getCellSprite(0, 3), colour);
    EXPECT_EQ(score->getNumber(), 0);
    EXPECT_TRUE(audio.getPlayedEffects().empty());

    // The same cell broken twice (by a passing shot, then by its turn to fall) scores once.
    board->breakBubble(1, 0);
    board->breakBubble(1, 0);
    EXPECT_EQ(score->getNumber(), 20);
    EXPECT_EQ(timesPlayed(kBreakSound), 1);
}

TEST_F(BoardBreakingTest, APassingShotBreaksWhatItPassesAndFliesOnWhileTheAimingLineBreaksNothing) {
    // Row 1 holds an empty bubble at (1, 5) and a fish at (1, 7); a shot one radius under
    // (1, 6) is within 2.4 radii of both and further than 1.6 radii from every magnetic bubble.
    PlayBoard* board = liveBoard({kFull, "0000020s000", kEmpty});
    const engine::Vec2 shot = below(board, 1, 6, 1);
    float vx = 0;
    float vy = 1;
    EXPECT_FALSE(board->touchedBubble(shot, vx, vy, true));
    EXPECT_EQ(board->getCellCode(1, 5), '2');
    EXPECT_EQ(board->getCellCode(1, 7), 's');

    EXPECT_FALSE(shotPasses(board, shot)) << "the shot flies on";
    EXPECT_EQ(board->getCellCode(1, 5), '0');
    EXPECT_EQ(board->getCellCode(1, 7), '0');
    EXPECT_EQ(score->getNumber(), 40);
    EXPECT_EQ(timesPlayed(kBreakSound), 2);
}

TEST_F(BoardBreakingTest, CutOffHollowBubblesBreakTenMillisecondsApartAndTheRabbitAtOnce) {
    // Row 1 is empty, so all of row 2 is cut off; in row-major order the clock is the first
    // cell handled, the fish the second, the peas the third, the rabbit the fourth.
    PlayBoard* board = liveBoard({kFull, kEmpty, "0r0s0k0w0a0"});
    board->checkBubbleConnection(0);
    EXPECT_EQ(board->getCellCode(2, 7), '0') << "the rabbit breaks in the check";
    EXPECT_EQ(score->getNumber(), 20);
    for (int col : {1, 3, 5})
        EXPECT_NE(board->getCellCode(2, col), '0') << col;

    double brokeAt[3] = {-1, -1, -1};
    const double start = director->getTotalTime();
    for (int step = 0; step < 20; ++step) {
        director->step(0.002f);
        for (int i = 0; i < 3; ++i) {
            if (brokeAt[i] < 0 && board->getCellCode(2, 1 + 2 * i) == '0')
                brokeAt[i] = director->getTotalTime() - start;
        }
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(brokeAt[i], 0);
        EXPECT_NEAR(brokeAt[i] - brokeAt[0], 0.01 * i, 0.0021);
    }
    EXPECT_EQ(score->getNumber(), 80) << "four breaks of 20";
    EXPECT_EQ(timesPlayed(kBreakSound), 4);
}

}  // namespace
}  // namespace game::testing
