// A shot meets the board: the collision test in flight and for the aiming line, the free
// cell it docks in or its burst, the shake around it, and the steps that follow.
#include "BoardFixture.h"
#include "board/BoardRules.h"
#include "engine/core/Ref.h"

namespace game::testing {
namespace {

// Drives a board through the two stages of a shot and checks what each leaves behind.
// touchedBubble answers whether a point in flight makes contact, and takes a last flag that is
// true for the aiming line. dockBubble then places the bubble, or bursts it, and returns the delay
// that later steps wait for. Both take world points, while findDockIndex and getCellPosition work
// in board coordinates, so the tests convert between them. Effects are read from the board's call
// record, its grid and its child nodes while the director is stepped by hand.
constexpr float kR = 36.5f;
// One character per column, eleven in all, and one string per row from row 0 down. '0' is a vacant
// cell; kR is the bubble radius in board units, so neighbours in a row lie 2 * kR apart.
const std::string kFull = "33333333333";
const std::string kEmpty = "00000000000";

class BoardDockingTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // burstsShown finds bursts by this same name, so the two strings must stay equal.
        loadAnimation("bubble_clear");
    }

    /// The number of bubbles in the grid.
    static int bubbleCount(const BubbleClear* board) {
        int count = 0;
        // Walks the whole grid, not only the rows a test wrote, so a bubble added in an unexpected
        // row changes the count too.
        for (int row = 0; row < BubbleClear::kMaxRows; ++row) {
            for (int col = 0; col < board->getColumnCount(); ++col)
                count += CellCode::isVacant(board->getCellCode(row, col)) ? 0 : 1;
        }
        return count;
    }

    /// A board point below (row, col) and `shift` along x, at `drop` radii under the centre.
    static engine::Vec2 near(const BubbleClear* board, int row, int col, float shiftRadii, float dropRadii) {
        // y grows upwards, so a positive drop is subtracted: 1.55 radii put the point 56.575 units
        // under the centre. The result is in board coordinates and needs convertToWorldSpace
        // before it goes to touchedBubble or dockBubble.
        return board->getCellPosition(row, col) + engine::Vec2{shiftRadii * kR, -dropRadii * kR};
    }

    /// The children of the board that show the burst animation.
    static int burstsShown(const BubbleClear* board) {
        int count = 0;
        // Looks at direct children only. A burst counts for as long as its node stays attached,
        // which lets a test measure how long it shows.
        for (const engine::Node* child : board->getChildren())
            count += child->getName() == "bubble_clear" ? 1 : 0;
        return count;
    }

    /// Steps single frames until `board` has called `what` or `limit` seconds have passed.
    void stepUntilCalled(const PlayBoard* board, const std::string& what, float limit) {
        // The record is checked before each step, so a call already made costs no frame. Reaching
        // the limit ends the loop without a failure; the caller has to assert that the call came.
        for (int frame = 0; frame < static_cast<int>(limit / kFrame) && board->callsOf(what).empty(); ++frame)
            director->step(kFrame);
    }
};

// ---- the collision test in flight -----------------------------------------------------

TEST_F(BoardDockingTest, PassingShotBreaksFrangibleBubblesAndFliesOnWhileTheAimingLineBreaksNone) {
    PlayBoard* board = playBoard({"30000000000", kEmpty, "00002200200"});
    // Between (2,4) and (2,5), 1.8 radii from both; (2,8) is more than 2.4 radii away.
    const engine::Vec2 between = board->getCellPosition(2, 4) + engine::Vec2{kR, -1.5f * kR};
    float vx = 0.3f, vy = 1;

    // The aiming call must come first, on the fresh board: only then do the empty record and the
    // zero velocity prove that it changed nothing.
    EXPECT_FALSE(board->touchedBubble(board->convertToWorldSpace(between), vx, vy, true));
    EXPECT_TRUE(board->callsOf("breakBubble").empty());
    EXPECT_EQ(board->getShotVelocity(), engine::Vec2());  // the aiming line leaves no trace

    // Same point and direction, now in flight. Both bubbles at 1.8 radii break, but breaking is
    // not contact: the result stays false and no cell is listed as touched.
    EXPECT_FALSE(board->touchedBubble(board->convertToWorldSpace(between), vx, vy, false));
    EXPECT_EQ(board->cellsOf("breakBubble"), (std::vector<CellIndex>{{2, 4}, {2, 5}}));
    EXPECT_EQ(board->getShotVelocity(), engine::Vec2(0.3f, 1));
    EXPECT_TRUE(board->getTouchedCells().empty());
}

TEST_F(BoardDockingTest, ShotSticksOnlyToMagneticBubblesCloserThanOnePointSixRadii) {
    struct Case {
        const char* name;
        char code;
        float distanceRadii;
        bool sticks;
        bool breaks;
    };
    // Two limits are bracketed: 1.55 and 1.65 radii around the 1.6 at which bubbles stick, and
    // 2.45 just past the 2.4 at which frangible ones break. A colour bubble at 1.65 is inside the
    // wider limit, yet neither sticks nor breaks.
    const Case cases[] = {
        {"colour bubble within reach", '3', 1.55f, true, false},
        {"colour bubble just out of reach", '3', 1.65f, false, false},
        {"plain bubble", 'a', 1.0f, true, false},
        {"ice cake", 'p', 1.0f, true, false},
        {"empty bubble, however close", '2', 0.5f, false, true},
        {"clock bubble", 'r', 1.0f, false, true},
        {"empty bubble beyond 2.4 radii", '2', 2.45f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Five vacant cells on either side put the code under test at (1, 5), alone on the board,
        // so any contact or break comes from it.
        PlayBoard* board = playBoard({kEmpty, std::string("00000") + c.code + "00000"});
        const engine::Vec2 shot = near(board, 1, 5, 0, c.distanceRadii);
        float vx = 0, vy = 1;
        EXPECT_EQ(board->touchedBubble(board->convertToWorldSpace(shot), vx, vy, false), c.sticks);
        EXPECT_EQ(board->getTouchedCells().size(), c.sticks ? 1u : 0u);
        // A touched cell is stored as one number, row * 11 + column, which gives 16 here.
        if (c.sticks)
            EXPECT_EQ(board->getTouchedCells()[0], 1 * 11 + 5);
        EXPECT_EQ(board->callsOf("breakBubble").size(), c.breaks ? 1u : 0u);
        board->removeFromParent();
    }
}

TEST_F(BoardDockingTest, EachFlyingTestForgetsTheCellsOfThePreviousOne) {
    PlayBoard* board = playBoard({kEmpty, "00003000000"});
    float vx = 0, vy = 1;
    const engine::Vec2 touching = board->convertToWorldSpace(near(board, 1, 4, 0, 1.2f));
    EXPECT_TRUE(board->touchedBubble(touching, vx, vy, false));
    // Repeating the same contact would leave two entries if the list were not emptied at the start
    // of a flying test.
    EXPECT_TRUE(board->touchedBubble(touching, vx, vy, false));
    EXPECT_EQ(board->getTouchedCells(), std::vector<int>{1 * 11 + 4});
    // The aiming line reports the contact but leaves the list alone: still one entry, 15, from the
    // flying test before it.
    EXPECT_TRUE(board->touchedBubble(touching, vx, vy, true));  // the aiming line sees it too
    EXPECT_EQ(board->getTouchedCells(), std::vector<int>{1 * 11 + 4});
    const engine::Vec2 clear = board->convertToWorldSpace(near(board, 1, 4, 0, 3));
    // At 3 radii nothing is in reach, and a flying test without contact must still empty the list,
    // or docking could work from old cells.
    EXPECT_FALSE(board->touchedBubble(clear, vx, vy, false));
    EXPECT_TRUE(board->getTouchedCells().empty());
}

TEST_F(BoardDockingTest, ShotAtTheCeilingLineDocksAtOnceOnABoardWithoutKickBack) {
    PlayBoard* board = playBoard({kEmpty, kEmpty});
    float vx = 0, vy = 1;
    // With no bubbles on the board, only the ceiling can cause contact. The two points, 1 unit
    // above and 2 units below the centre of row 0, close in on its height.
    const engine::Vec2 ceiling = board->getCellPosition(0, 5);
    EXPECT_TRUE(board->touchedBubble(board->convertToWorldSpace(ceiling + engine::Vec2{0, 1}), vx, vy, true));
    EXPECT_FALSE(
        board->touchedBubble(board->convertToWorldSpace(ceiling - engine::Vec2{0, 2}), vx, vy, false));
    EXPECT_EQ(vy, 1);
}

TEST_F(BoardDockingTest, KickBackBoardTurnsRisingShotsAtTheTopLineAndDocksShotsThatCameBackDown) {
    PlayBoard* board = playBoard({kFull, kEmpty, kEmpty});
    board->setTopKickBackEnabled(true);
    const float topLine = board->getTopLine().y;
    // touchedBubble changes vy through the reference, and the value carries over from call to
    // call: it turns to -1 in the first one, so the later checks all see a shot on its way down.
    float vx = 0.5f, vy = 1;

    // Above the top line and above row 0: turned down, no contact.
    EXPECT_FALSE(board->touchedBubble({360, topLine + 5}, vx, vy, false));
    EXPECT_EQ(vy, -1);
    // Still above the line on its way down: it keeps going down.
    EXPECT_FALSE(board->touchedBubble({360, topLine + 2}, vx, vy, false));
    EXPECT_EQ(vy, -1);
    // Farther left of the first cell than a shot reaches: outside the board, even back low.
    const float reach = 2.4f * kR * board->getScale();
    EXPECT_FALSE(board->touchedBubble({inWorld(board, 0, 0).x - reach - 5, 100}, vx, vy, false));
    EXPECT_TRUE(board->touchedBubble({inWorld(board, 0, 0).x - reach + 5, 100}, vx, vy, false));
    // Back below a fifth of the screen within the board's width: docked there.
    EXPECT_TRUE(board->touchedBubble({360, 0.19f * 1280}, vx, vy, false));
    EXPECT_FALSE(board->touchedBubble({360, 0.19f * 1280}, vx, vy, true));
}

// ---- choosing the cell ----------------------------------------------------------------

TEST_F(BoardDockingTest, DockingCellIsTheNearestFreeCellWithinTwoRadiiUpperRowThenLeftOnTies) {
    // Indices run from 0 to 99, so row 99 is the last of the hundred; its only free cell is column
    // 5.
    std::vector<std::string> hundredRows(100, kFull);
    hundredRows[99] = "33333033333";
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int startRow;
        std::function<engine::Vec2(const BubbleClear*)> point;
        int row, col;                  // -1, -1: no cell
        std::vector<CellIndex> tie{};  // cells the point must be exactly as far from
    };
    // The limit of two radii is inclusive: from (1, 4) the free cell (1, 5) at exactly 2 radii is
    // taken, while (1, 6) at 4 radii is not. Only the start row and the next one count, so
    // standing right on the free cell (3, 5) finds nothing when the search starts at row 1.
    const Case cases[] = {
        {"the nearest free cell",
         {kFull, "33300033333", kFull},
         1,
         [](const BubbleClear* b) {
             // The free cells are 3, 4 and 5, at 2.4, 0.4 and 1.6 radii from this point. Column 5
             // is also within reach, so the choice rests on distance.
             return b->getCellPosition(1, 4) + engine::Vec2{0.4f * kR, 0};
         },
         1,
         4},
        {"a tie in one row: the left cell",
         {kFull, "33300333333", kFull},
         1,
         [](const BubbleClear* b) { return (b->getCellPosition(1, 3) + b->getCellPosition(1, 4)) * 0.5f; },
         1,
         3},
        // Rows 2 and 3 lie an even number of float steps apart, so their midpoint is exact.
        {"a tie between rows: the upper row",
         {kFull, kFull, "33330333333", "33330333333"},
         2,
         [](const BubbleClear* b) { return (b->getCellPosition(2, 4) + b->getCellPosition(3, 4)) * 0.5f; },
         2,
         4,
         {{2, 4}, {3, 4}}},
        {"the row below when it is nearer",
         {kFull, "33303333333", "33330333333"},
         1,
         [](const BubbleClear* b) {
             // Both free cells are within reach: (2, 4) at 0.3 radii and (1, 3) at about 1.75.
             // Taking the first cell found in the upper row would give the wrong answer.
             return b->getCellPosition(2, 4) + engine::Vec2{0, 0.3f * kR};
         },
         2,
         4},
        {"no free cell within two radii",
         {kFull, "33333330333", kFull},
         1,
         [](const BubbleClear* b) { return b->getCellPosition(1, 4); },
         -1,
         -1},
        {"a free cell exactly two radii away",
         {kFull, "33333033333", kFull},
         1,
         [](const BubbleClear* b) { return b->getCellPosition(1, 4); },
         1,
         5},
        {"rows other than the start row and the one below are not searched",
         {kFull, kFull, kFull, "33333033333"},
         1,
         [](const BubbleClear* b) { return b->getCellPosition(3, 5); },
         -1,
         -1},
        {"the search stops at row 99", hundredRows, 99,
         [](const BubbleClear* b) {
             return b->getCellPosition(99, 5) - engine::Vec2{0, 0.5f * kR};
         },
         99, 5},
        {"a full row 99 leaves no cell", std::vector<std::string>(100, kFull), 99,
         [](const BubbleClear* b) {
             // A row 100 would have cells only about 1.3 radii from here, well within reach, so
             // finding none shows that the search ends at row 99.
             return b->getCellPosition(99, 5) - engine::Vec2{0, 0.9f * kR};
         },
         -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayBoard* board = playBoard(c.rows);
        const engine::Vec2 point = c.point(board);
        // Rounding could leave the point slightly nearer to one cell, and the case would then test
        // distance instead of the tie rule. Exact equality is therefore demanded before the search
        // runs.
        if (!c.tie.empty()) {
            ASSERT_EQ(point.distance(board->getCellPosition(c.tie[0].row, c.tie[0].col)),
                      point.distance(board->getCellPosition(c.tie[1].row, c.tie[1].col)));
        }
        // The point goes in unconverted, in board coordinates. A failed search must also reset the
        // docking cell to -1, -1, not just return false.
        EXPECT_EQ(board->findDockIndex(c.startRow, point), c.row >= 0);
        EXPECT_EQ(board->getDockRow(), c.row);
        EXPECT_EQ(board->getDockCol(), c.col);
        board->removeFromParent();
    }
}

TEST_F(BoardDockingTest, ShotAboveTheCeilingDocksInRowZeroOrOneWhicheverFreeCellIsNearest) {
    struct Case {
        const char* name;
        std::string row0, row1;
        float xRadii;  // the shot's x from the left edge, in radii
        int row, col;
    };
    // Centres in row 0 lie at 2 * col + 1 radii from the left edge and in row 1 one radius
    // further. At row 0's height, x = 7.9 is 0.9 radii from (0, 3) and about 1.74 from (1, 3), so
    // row 0 wins. At 9.6, (0, 3) is 2.6 away and out of reach, while (1, 4) is about 1.78 away.
    const Case cases[] = {
        {"a free cell in row 0", "33300333333", kFull, 7.3f, 0, 3},
        {"row 0 full, a free cell in row 1 under the shot", kFull, "33330333333", 10, 1, 4},
        {"row 0 nearer than a free cell of row 1 almost under the shot", "33303333333", "33300333333", 7.9f,
         0, 3},
        {"row 1 when row 0's free cell is beyond two radii", "33303333333", "33330333333", 9.6f, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayBoard* board = playBoard({c.row0, c.row1, kFull});
        // The shot is 3 radii above row 0, further than the two-radius reach from any cell. It can
        // dock only if its height is brought down before distances are compared.
        const engine::Vec2 above{c.xRadii * kR, board->getCellPosition(0, 0).y + 3 * kR};
        board->dockBubble(board->convertToWorldSpace(above), colourOf(board, '4'), 1.0f);
        EXPECT_EQ(board->getDockRow(), c.row);
        EXPECT_EQ(board->getDockCol(), c.col);
        EXPECT_EQ(board->getCellCode(c.row, c.col), colourOf(board, '4'));
        board->removeFromParent();
    }
}

TEST_F(BoardDockingTest, ShotWithNoFreeCellNearBurstsAddsNoBubbleAndItsNeighboursDoNotReact) {
    PlayBoard* board = playBoard({kFull, kFull, kFull});
    const int before = bubbleCount(board);
    // Has to be set before docking, since the expected effects are played during that call.
    store.setBoolForKey("SoundOn", true);
    const float delay = board->dockBubble(inWorld(board, 1, 5), colourOf(board, '4'), 1.0f);

    EXPECT_EQ(delay, 0);
    EXPECT_EQ(board->getDockRow(), -1);
    EXPECT_EQ(bubbleCount(board), before);
    EXPECT_TRUE(board->callsOf("bubbleTransform").empty());
    EXPECT_EQ(burstsShown(board), 1);
    EXPECT_EQ(audio.getPlayedEffects(), (std::vector<std::string>{"audio/break.ogg", "audio/dockover.ogg"}));
    // The burst is still there at 0.95 s and gone at 1.05 s, which pins its life to about one
    // second.
    stepSeconds(0.95f);
    EXPECT_EQ(burstsShown(board), 1);
    stepSeconds(0.1f);
    EXPECT_EQ(burstsShown(board), 0);
}

// ---- what docking starts --------------------------------------------------------------

TEST_F(BoardDockingTest, DockedBubbleSlidesInFromTheContactPointAndItsNeighboursReact) {
    PlayBoard* board = playBoard({kFull, "33333033333", kFull});
    // About 0.71 radii from the centre of the cell, far enough to tell a bubble placed at the
    // contact point from one placed in its cell.
    const engine::Vec2 contact = near(board, 1, 5, 0.5f, 0.5f);
    const char colour = colourOf(board, '4');
    board->dockBubble(board->convertToWorldSpace(contact), colour, 1.0f);

    engine::Sprite* docked = board->getCellSprite(1, 5);
    ASSERT_NE(docked, nullptr);
    EXPECT_EQ(board->getCellCode(1, 5), colour);
    EXPECT_NEAR(docked->getPosition().distance(contact), 0, 0.01f);
    EXPECT_EQ(docked->getOpacity(), 0);
    // Odd rows sit one radius to the right, so the neighbours above and below (1, 5) are columns 5
    // and 6. For an even row they would be columns 4 and 5.
    EXPECT_EQ(board->cellsOf("bubbleTransform"),
              (std::vector<CellIndex>{{0, 5}, {0, 6}, {1, 4}, {1, 6}, {2, 5}, {2, 6}}));
    stepSeconds(0.3f);
    EXPECT_NEAR(docked->getPosition().distance(board->getCellPosition(1, 5)), 0, 0.01f);
    EXPECT_EQ(docked->getOpacity(), 255);
}

TEST_F(BoardDockingTest, ConnectionCheckFollowsTheLongestEffectAndTheRoundEndsWithTheScroll) {
    struct Case {
        const char* name;
        float neighbourReaction;
        float expectedDelay;
    };
    // The delay is the larger of the two, not their sum: 0.35 s of reaction outlasts the 0.3 s
    // shake and replaces it.
    const Case cases[] = {
        {"the shake", 0, 0.3f},
        {"a longer neighbour reaction", 0.35f, 0.35f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayBoard* board = playBoard({kFull, "33333033333", kFull});
        board->transformDelay = c.neighbourReaction;
        const double start = director->getTotalTime();
        const float delay = board->dockBubble(inWorld(board, 1, 5), colourOf(board, '4'), 1.0f);
        EXPECT_FLOAT_EQ(delay, c.expectedDelay);
        EXPECT_FALSE(board->getRoundOver());
        EXPECT_TRUE(board->isDockBusy());

        // The scroll comes last, so once it is recorded the connection check should be in the
        // record as well.
        stepUntilCalled(board, "relocatePosition", 2);
        ASSERT_EQ(board->callsOf("checkBubbleConnection").size(), 1u);
        // A call's time is the start of the frame it ran in: the frame that crossed its moment.
        const double check = board->callsOf("checkBubbleConnection")[0].at - start;
        // The check is due 0.02 s after the delay, at 0.32 s in the first case. That moment must
        // fall inside the recorded frame: after its start and no later than its end. The 1e-6
        // absorbs rounding.
        EXPECT_LT(check, delay + 0.02);
        EXPECT_GE(check + kFrame, delay + 0.02 - 1e-6);
        const double scroll = board->callsOf("relocatePosition")[0].at - start;
        EXPECT_NEAR(scroll - check, 0.15, kFrame);
        EXPECT_TRUE(board->getRoundOver());
        board->removeFromParent();
    }
}

TEST_F(BoardDockingTest, ItemShotsGoToTheirOwnEffectsWithoutDockingAndAreNotWaitedFor) {
    struct Case {
        char code;
        bool choosesCell;
    };
    // Only 't' picks a cell first, the free (1, 5); the others reach their effect with -1, -1.
    // Even 't' leaves the grid as it was.
    const Case cases[] = {{'m', false}, {'(', false}, {')', false}, {'t', true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.code));
        PlayBoard* board = playBoard({kFull, "33333033333", kFull});
        const int before = bubbleCount(board);
        EXPECT_EQ(board->dockBubble(inWorld(board, 1, 5), c.code, 1.0f), 0);
        const std::vector<BoardCall> effect = board->callsOf("specialShot");
        ASSERT_EQ(effect.size(), 1u);
        EXPECT_EQ(effect[0].code, c.code);
        EXPECT_EQ(effect[0].row, c.choosesCell ? 1 : -1);
        EXPECT_EQ(effect[0].col, c.choosesCell ? 5 : -1);
        EXPECT_EQ(bubbleCount(board), before);
        EXPECT_TRUE(board->callsOf("bubbleTransform").empty());
        // With a delay of 0 just the 0.02 s pause is left, so two frames are enough. Had the
        // effect been waited for, the check would not have run yet.
        stepFrames(2);
        EXPECT_EQ(board->callsOf("checkBubbleConnection").size(), 1u);  // after 0.02 s
        board->removeFromParent();
    }
}

// ---- the shake ------------------------------------------------------------------------

TEST_F(BoardDockingTest, ShakeReachGrowsWithPaceAndPushesNearerBubblesFarther) {
    struct Ring {
        int row, col;
        float distanceRadii;  // from the docking cell (4, 5)
    };
    // Around (4, 5) on an even row: a neighbour, two cells of the second ring, the third
    // ring straight to the right, the fourth ring.
    const Ring neighbour{4, 6, 2}, twoRowsUp{2, 5, 2 * 1.732f}, straightSecond{4, 7, 4}, third{4, 8, 6},
        fourth{4, 9, 8};
    struct Case {
        float pace;
        int reach;
        std::vector<Ring> shaken;
        std::vector<Ring> still;
    };
    const Case cases[] = {
        {0.8f, 2, {neighbour, twoRowsUp, straightSecond}, {third, fourth}},
        {1.2f, 3, {neighbour, twoRowsUp, straightSecond, third}, {fourth}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pace);
        // Four full rows above and below row 4 give the shake bubbles to move in every direction,
        // and the single gap leaves one cell to dock in.
        std::vector<std::string> rows(9, kFull);
        rows[4] = "33333033333";
        PlayBoard* board = playBoard(rows);
        // The references keep the sprites alive through docking and stepping, and the later checks
        // follow these same sprites rather than whatever the cells hold by then.
        std::vector<engine::RefPtr<engine::Sprite>> shaken, still;
        for (const Ring& ring : c.shaken)
            shaken.emplace_back(board->getCellSprite(ring.row, ring.col));
        for (const Ring& ring : c.still)
            still.emplace_back(board->getCellSprite(ring.row, ring.col));

        // Contact is 1 unit under the centre, but the directions below are measured from the cell
        // itself, so the push must start from the chosen cell and not from the contact point.
        board->dockBubble(inWorld(board, 4, 5) - engine::Vec2{0, 1}, colourOf(board, '4'), c.pace);
        EXPECT_EQ(board->getCellSprite(4, 5)->getActionByTag(150), nullptr);  // the new bubble
        for (std::size_t i = 0; i < still.size(); ++i)
            EXPECT_EQ(still[i]->getActionByTag(150), nullptr) << c.still[i].col;

        stepSeconds(0.15f);  // the furthest point of the push
        for (std::size_t i = 0; i < shaken.size(); ++i) {
            const Ring& ring = c.shaken[i];
            SCOPED_TRACE(::testing::Message() << ring.row << "," << ring.col);
            // In radii, with the distance halved to count in cells. Reach 2 gives a neighbour (2 -
            // 1) * 0.15 + 0.15 = 0.30 and the cell at 4 radii 0.15; with reach 3 the neighbour
            // gets 0.45. At 6 radii reach 2 would give 0, which fits the third ring standing
            // still.
            const float push = (static_cast<float>(c.reach) - ring.distanceRadii / 2) * 0.15f + 0.15f;
            const engine::Vec2 home = board->getCellPosition(ring.row, ring.col);
            const engine::Vec2 moved = shaken[i]->getPosition() - home;
            EXPECT_NEAR(moved.length(), push * kR, 0.01f);
            // Directly away from the docking cell.
            const engine::Vec2 away = (home - board->getCellPosition(4, 5)).getNormalized();
            // The dot product of two unit vectors is 1 only when they point the same way, so a
            // push towards the cell or sideways fails here.
            EXPECT_NEAR(moved.getNormalized().dot(away), 1, 1e-4f);
        }
        // The second half of the 0.3 s shake must bring the bubbles back to their cells, or the
        // grid and the picture would drift apart with every shot.
        stepSeconds(0.15f);
        for (std::size_t i = 0; i < shaken.size(); ++i) {
            EXPECT_NEAR(
                shaken[i]->getPosition().distance(board->getCellPosition(c.shaken[i].row, c.shaken[i].col)),
                0, 0.01f);
        }
        board->removeFromParent();
    }
}

}  // namespace
}  // namespace game::testing
