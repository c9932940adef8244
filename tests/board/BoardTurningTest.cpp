// The boards that turn: the spin board's turn when it is hit, docking on a board turned to
// any angle, the swinging web's foreseen frame, and the win once nothing but the anchor (the
// spin centre, the spider) hangs on.
#include <cmath>

#include "CreatureFixture.h"
#include "board/SpinBubble.h"
#include "board/SwingBubble.h"
#include "engine/actions/Actions.h"

namespace game::testing {
namespace {

constexpr float kR = 36.5f;
constexpr float kPi = 3.14159265f;
/// Target kinds as the target file numbers them.
constexpr int kSpinTarget = 3;
constexpr int kSpiderTarget = 4;

/// The spin centre in the middle of a ring of six bubbles.
const std::vector<std::string> kRing = {"", "", "", "", "00000330000", "00003v30000", "00000330000"};

class BoardTurningTest : public CreatureFixture {
protected:
    using Spin = RecordingBoard<SpinBubble>;
    using Swing = RecordingBoard<SwingBubble>;

    /// A spin board of these rows, placed, with its entry turn over.
    Spin* spinBoard(const std::vector<std::string>& levelRows, TaskManager* task = nullptr) {
        writeLevels("spinbubble.xml", level({"1", "30", "11", "4"}, levelRows));
        return placed(Spin::create(1), task, 2.1f);
    }
    /// A swing board of these rows, placed and swinging.
    Swing* swingBoard(const std::vector<std::string>& levelRows, TaskManager* task = nullptr) {
        writeLevels("swingbubble.xml", level({"1", "30", "11", "4"}, levelRows));
        return placed(Swing::create(1), task, 0);
    }

    template <class Board>
    Board* placed(Board* board, TaskManager* task, float settleSeconds) {
        scene->addChild(board);
        board->locatePosition();
        stepSeconds(settleSeconds);
        board->liveBreaks = true;
        attachWorld(board);
        board->setGameTask(task);
        remainder = FunnyNumber::create(NumberType::White, false, 0, 0);
        remainder->setNumber(10);
        scene->addChild(remainder);
        board->registerCallBackFunctions(
            remainder, scene, [] {}, [] {}, [] {});
        return board;
    }

    /// The centre of a cell in world coordinates.
    static engine::Vec2 world(const BubbleClear* board, int row, int col) { return inWorld(board, row, col); }

    /// Flies a shot in `direction` (world) from `start` in steps of a tenth of a radius until the
    /// board reports a touch, and docks it there; false when it touched nothing on its way.
    static bool flyAndDock(BubbleClear* board, engine::Vec2 start, engine::Vec2 direction, char colour,
                           float pace = 1) {
        const float step = 0.1f * kR * board->getScale();
        float vx = direction.x;
        float vy = direction.y;
        for (engine::Vec2 at = start; at.distance(start) < 1000; at = at + engine::Vec2{vx, vy} * step) {
            float testX = vx;
            float testY = vy;
            const bool lineStops = board->touchedBubble(at, testX, testY, true);
            const bool touched = board->touchedBubble(at, vx, vy, false);
            EXPECT_EQ(lineStops, touched) << "the aiming line stops where the shot touches";
            if (touched) {
                board->dockBubble(at, colour, pace);
                return true;
            }
        }
        return false;
    }

    /// Checks `board` is not won while its links hold, then empties them: the next connection
    /// check wins the level once, counts the anchor freed, and leaves the anchor where it is.
    template <class Board>
    void expectWonOnceLinksGo(Board* board, TaskManager* task, const std::vector<CellIndex>& links) {
        const CellIndex anchor = board->anchorCell();
        const char anchorCode = board->getCellCode(anchor.row, anchor.col);
        board->checkBubbleConnection(0);
        EXPECT_TRUE(board->hasRemainderBubbles());
        EXPECT_EQ(counted(task), 0);
        for (CellIndex link : links)
            board->emptyCell(link.row, link.col);
        board->checkBubbleConnection(0);
        EXPECT_FALSE(board->hasRemainderBubbles());
        EXPECT_EQ(counted(task), 1);
        EXPECT_EQ(board->callsOf("gameWin").size(), 1u);
        // Checked again (the same shot's second pass, a loose shot): won and counted once.
        board->checkBubbleConnection(0);
        EXPECT_EQ(counted(task), 1);
        EXPECT_EQ(board->callsOf("gameWin").size(), 1u);
        stepSeconds(1);
        EXPECT_EQ(board->getCellCode(anchor.row, anchor.col), anchorCode);
        EXPECT_NE(board->getCellSprite(anchor.row, anchor.col), nullptr);
        board->removeFromParent();
    }

    FunnyNumber* remainder = nullptr;
};

TEST_F(BoardTurningTest, SpinBoardTurnsTheWayAHitPushesPastItsCentre) {
    // s = sin θ × sin(π ÷ 2 ÷ 180 × π) × pace, with θ the angle from the centre-to-contact
    // vector to the shot's direction; the board turns −1800 × s degrees in 50 × |s| seconds.
    const float rightAngle = std::sin(kPi / 2 / 180 * kPi);
    struct Case {
        const char* name;
        engine::Vec2 fromCentre;  // where the shot touches, from the centre cell (world)
        engine::Vec2 direction;   // the shot's direction (world)
        float pace;
        float share;  // the expected s
    };
    const Case cases[] = {
        {"right of the centre, going up: anticlockwise", {150, 0}, {0, 1}, 1, rightAngle},
        {"left of the centre, going up: clockwise", {-150, 0}, {0, 1}, 1, -rightAngle},
        {"right of the centre, a faster shot turns it further", {150, 0}, {0, 1}, 1.2f, 1.2f * rightAngle},
        {"above the centre, going left: anticlockwise", {0, 150}, {-1, 0}, 1, rightAngle},
        {"a glancing hit at 45 degrees",
         {150, 0},
         {std::sqrt(0.5f), std::sqrt(0.5f)},
         1,
         std::sqrt(0.5f) * rightAngle},
        {"from below, aimed through the centre: no turn", {0, -150}, {0, 1}, 1, 0},
        {"from below, just right of the centre: a small turn the same way",
         {15, -150},
         {0, 1},
         1,
         15 / std::sqrt(15.0f * 15 + 150 * 150) * rightAngle},
        {"from below, just left of it: a small turn the other way",
         {-15, -150},
         {0, 1},
         1,
         -15 / std::sqrt(15.0f * 15 + 150 * 150) * rightAngle},
        {"from above on its way down, aimed through the centre: no turn", {0, 150}, {0, -1}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(SpinBubble::turnShare(c.fromCentre, c.direction, {0, 0}, c.pace), c.share, 1e-6f);

        Spin* board = spinBoard(kRing);
        const float before = board->getRotation();
        const engine::Vec2 contact = world(board, 5, 5) + c.fromCentre;
        float vx = c.direction.x;
        float vy = c.direction.y;
        board->touchedBubble(contact, vx, vy, false);  // the shot's direction, as in flight
        board->bubbleTouchEffect(contact, c.pace);
        const float seconds = 50 * std::abs(c.share);
        EXPECT_EQ(board->isTurning(), c.share != 0);
        stepSeconds(seconds - 0.05f);
        if (c.share != 0)
            EXPECT_TRUE(board->isTurning());  // it takes its whole time
        stepSeconds(0.1f);
        EXPECT_FALSE(board->isTurning());
        EXPECT_NEAR(board->getRotation() - before, -1800 * c.share, 1e-2f);
        board->removeFromParent();
    }
    EXPECT_NEAR(-1800 * rightAngle, -49.34f, 0.01f);  // a right-angle hit at pace 1
}

TEST_F(BoardTurningTest, ASecondHitAddsToATurnStillGoing) {
    Spin* board = spinBoard(kRing);
    const float before = board->getRotation();
    for (int hit = 0; hit < 2; ++hit) {
        const engine::Vec2 contact = world(board, 5, 5) + engine::Vec2{150, 0};
        float vx = 0, vy = 1;
        board->touchedBubble(contact, vx, vy, false);
        board->bubbleTouchEffect(contact, 1);
        stepSeconds(0.5f);
    }
    stepSeconds(2);
    EXPECT_NEAR(board->getRotation() - before, -2 * 1800 * std::sin(kPi / 2 / 180 * kPi), 1e-2f);
}

TEST_F(BoardTurningTest, ShotDocksInTheFreeCellNearestItInTheTurnedBoardsOwnFrame) {
    struct Case {
        const char* name;
        float degrees;          // the board's turn
        CellIndex touched;      // the bubble the shot meets
        CellIndex expected;     // the free cell it settles in
        engine::Vec2 fromFree;  // where the shot comes from, board frame, from the expected cell
    };
    const Case cases[] = {
        {"upright, from the upper right", 0, {4, 6}, {3, 6}, {60, 120}},
        {"a quarter and a half turned", 45, {4, 6}, {3, 6}, {60, 120}},
        {"upside down", 180, {4, 6}, {3, 6}, {60, 120}},
        {"turned back by 30", -30, {4, 6}, {3, 6}, {60, 120}},
        {"upside down, grazing the far side of the left bubble", 180, {5, 4}, {5, 3}, {-200, 10}},
        {"turned back by 30, from below the ring", -30, {6, 5}, {7, 5}, {-20, -150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Spin* board = spinBoard(kRing);
        board->stopAllActions();
        board->setRotation(c.degrees);
        const engine::Vec2 free = board->getCellPosition(c.expected.row, c.expected.col);
        const engine::Vec2 aim = board->getCellPosition(c.touched.row, c.touched.col);
        const engine::Vec2 start = board->convertToWorldSpace(free + c.fromFree);
        const engine::Vec2 towards = board->convertToWorldSpace(aim) - start;
        // A colour the ring is not, so nothing pops.
        const char shot = static_cast<char>('3' + (colourOf(board, '3') - '3' + 1) % 6);
        ASSERT_TRUE(flyAndDock(board, start, towards * (1 / towards.length()), shot));
        EXPECT_EQ(board->getDockRow(), c.expected.row);
        EXPECT_EQ(board->getDockCol(), c.expected.col);
        EXPECT_EQ(board->getCellCode(c.expected.row, c.expected.col), shot);
        board->removeFromParent();
    }
}

TEST_F(BoardTurningTest, UpsideDownShotSticksToTheTopRowInsteadOfSinkingIntoIt) {
    // Row 0 faces the shooter: a shot passing just over it (in the board's frame) touches it.
    Spin* board = spinBoard({"00033000000", "", "", "", "00000330000", "00003v30000", "00000330000"});
    board->stopAllActions();
    board->setRotation(180);
    const engine::Vec2 grazing = board->getCellPosition(0, 3) + engine::Vec2{0, 1.3f * kR};
    float vx = 0, vy = 1;
    EXPECT_TRUE(board->touchedBubble(board->convertToWorldSpace(grazing), vx, vy, true));
    EXPECT_TRUE(board->touchedBubble(board->convertToWorldSpace(grazing), vx, vy, false));
    EXPECT_EQ(board->getTouchedCells(), std::vector<int>{3});

    // Straight onto the top row from its outer side, where the board has no cells: the shot
    // bursts there rather than settling in the row behind the bubble it met.
    const engine::Vec2 above = board->getCellPosition(0, 3) + engine::Vec2{-0.3f * kR, 4 * kR};
    const engine::Vec2 outward = board->convertToWorldSpace(board->getCellPosition(0, 3)) -
                                 board->convertToWorldSpace(board->getCellPosition(1, 3));
    ASSERT_TRUE(flyAndDock(board, board->convertToWorldSpace(above), outward * (-1 / outward.length()), '5'));
    EXPECT_EQ(board->getDockRow(), -1);
    for (int col = 0; col < 11; ++col)
        EXPECT_TRUE(CellCode::isVacant(board->getCellCode(1, col))) << col;
}

TEST_F(BoardTurningTest, ShinesStayUprightWhileTheBoardTurns) {
    Spin* board = spinBoard(kRing);
    const engine::Vec2 contact = world(board, 5, 5) + engine::Vec2{150, 0};
    float vx = 0, vy = 1;
    board->touchedBubble(contact, vx, vy, false);
    board->bubbleTouchEffect(contact, 1);
    for (int frames : {10, 40}) {
        stepFrames(frames);
        const engine::Node* shine = board->getCellSprite(4, 5)->getChildByTag(BubbleClear::kOverlayTag);
        ASSERT_NE(shine, nullptr);
        // Its turn undoes the board's, so it lights the bubble from the same side on screen.
        EXPECT_NEAR(shine->getRotation(), -board->getRotation(), 1e-3f) << frames;
    }
}

TEST_F(BoardTurningTest, SwingForeseesItsOwnFrameAndItsAngleFollowsTheSwing) {
    Swing* board = swingBoard({"00000u00000", "00003400000"});
    const engine::Vec2 spider = world(board, 0, 5);
    for (int frames : {1, 30, 61, 150, 299, 450}) {
        SCOPED_TRACE(frames);
        // The frame foreseen a second ahead is the frame the web has a second later.
        const engine::AffineTransform ahead = board->worldToBoardIn(1.0f);
        const engine::Vec2 probe = spider + engine::Vec2{40, -300};
        const engine::Vec2 foreseen = ahead.apply(probe);
        stepFrames(60);
        EXPECT_NEAR(board->getRotation(), SwingBubble::swingAngleAt(board->getSwingSeconds()), 1e-3f);
        const engine::Vec2 then = board->convertToNodeSpace(probe);
        EXPECT_NEAR(foreseen.x, then.x, 0.05f);
        EXPECT_NEAR(foreseen.y, then.y, 0.05f);
        stepFrames(frames);
    }
    EXPECT_NEAR(SwingBubble::swingAngleAt(0.75), 7.5f * std::sin(kPi / 4), 1e-4f);
    EXPECT_NEAR(SwingBubble::swingAngleAt(4.5), -7.5f, 1e-4f);
    EXPECT_NEAR(SwingBubble::swingAngleAt(6.75), 7.5f * std::sin(kPi / 4), 1e-4f);
}

TEST_F(BoardTurningTest, LevelIsWonTheMomentNothingButTheAnchorHangsOn) {
    struct Case {
        const char* name;
        bool swing;
        std::vector<std::string> rows;
        std::vector<CellIndex> links;  // emptied before the check: all that held the rest
    };
    const Case cases[] = {
        {"swing: the last links to the spider go, the web below falls",
         true,
         {"00000u00000", "00003400000", "00033440000", "00003400000"},
         {{1, 4}, {1, 5}}},
        {"swing: nothing else on the board", true, {"00000u00000", "00003400000"}, {{1, 4}, {1, 5}}},
        {"swing: a bubble in glass still to break and a plain one left over",
         true,
         {"00000u00000", "00003400000", "000ra000000"},
         {{1, 4}, {1, 5}}},
        {"spin: the ring round the centre goes",
         false,
         {"", "", "", "00003300000", "00003330000", "00003v30000", "00000330000"},
         {{4, 5}, {4, 6}, {5, 4}, {5, 6}, {6, 5}, {6, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskManager* task = target(c.swing ? kSpiderTarget : kSpinTarget, 1);
        if (c.swing) {
            expectWonOnceLinksGo(swingBoard(c.rows, task), task, c.links);
        } else {
            expectWonOnceLinksGo(spinBoard(c.rows, task), task, c.links);
        }
        task->removeFromParent();
    }
}

// An egg that hatches below the lowest row adds rows in use; the spin centre stays the anchor,
// so what hangs from it still hangs, and nothing is won falsely.
TEST_F(BoardTurningTest, TheSpinCentreStaysTheAnchorWhenAnEggAddsARow) {
    TaskManager* task = target(kSpinTarget, 1);
    Spin* board = spinBoard(
        {"", "", "", "", "00000330000", "00003v30000", "00000030000", "", "", "", "00000b00000"}, task);
    board->liveSpecials = true;
    board->setLastShotCode(CellCode::kFirstColour);
    ASSERT_EQ(board->getRowCount(), 11);
    board->bubbleTransform(10, 5);  // the egg hatches, into the row below it too
    ASSERT_EQ(board->getRowCount(), 12);
    EXPECT_EQ(board->anchorCell(), (CellIndex{5, 5}));
    EXPECT_EQ(board->getCellCode(5, 5), CellCode::kSpinCentre);
    board->checkBubbleConnection(0);
    EXPECT_TRUE(board->hasRemainderBubbles()) << "the ring still hangs from the centre";
    EXPECT_TRUE(board->callsOf("gameWin").empty());
    EXPECT_EQ(counted(task), 0);
    stepSeconds(1);
    EXPECT_TRUE(CellCode::isColour(board->getCellCode(4, 5))) << "the ring did not fall";
}

// A shot that breaks a fragile bubble on its way and comes back down past the shooter is
// checked as a docking would be: what the bubble held falls, and when that was the last shot
// and nothing but the anchor is left, the level is won (not an offer of more bubbles).
TEST_F(BoardTurningTest, AShotThatBreaksABubbleAndFallsBackIsCheckedAsADockingWouldBe) {
    auto fallBackPastTheGlass = [&](auto* board, TaskManager* task) {
        remainder->setNumber(0);
        const engine::Vec2 above =
            board->convertToWorldSpace(board->getCellPosition(5, 6) + engine::Vec2{0, 2 * kR});
        float vx = 0;
        float vy = -1;
        ASSERT_FALSE(board->touchedBubble(above, vx, vy, false)) << "it passes, breaking the glass";
        ASSERT_TRUE(CellCode::isVacant(board->getCellCode(5, 6)));
        board->shotFellBack(true);
        stepSeconds(1);
        EXPECT_TRUE(CellCode::isVacant(board->getCellCode(5, 7))) << "what hung from the glass fell";
        EXPECT_EQ(counted(task), 1);
        EXPECT_EQ(board->callsOf("gameWin").size(), 1u);
        EXPECT_TRUE(board->callsOf("outofbubbles").empty());
        board->removeFromParent();
        task->removeFromParent();
    };
    // The anchor, a fragile empty bubble beside it, and a bubble hanging only from that.
    {
        SCOPED_TRACE("spin");
        TaskManager* task = target(kSpinTarget, 1);
        fallBackPastTheGlass(spinBoard({"", "", "", "", "", "00000v23000"}, task), task);
    }
    {
        SCOPED_TRACE("swing");
        TaskManager* task = target(kSpiderTarget, 1);
        fallBackPastTheGlass(swingBoard({"", "", "", "", "", "00000u23000"}, task), task);
    }
}

// A level whose anchor is missing, written off the spin board's middle, or covered by a
// monster is refused in one line: its board stays empty and can never be won.
TEST_F(BoardTurningTest, ALevelWithoutItsAnchorIsRefusedInOneLine) {
    struct Case {
        const char* name;
        bool swing;
        std::vector<std::string> rows;
        const char* said;
    };
    const Case cases[] = {
        {"a web without a spider",
         true,
         {"00003400000", "00033440000"},
         "swingbubble.xml level 1 has no spider; the level is refused"},
        {"a spider under a monster",
         true,
         {"00000x00000", "00000u00000", "00003400000"},
         "swingbubble.xml level 1: its spider is covered by another cell; the level is refused"},
        {"a wheel without its centre",
         false,
         {"", "", "", "", "00000330000", "00003030000"},
         "spinbubble.xml level 1 has no spin centre in its middle cell (row 5, column 5); the level is "
         "refused"},
        {"a centre off the middle",
         false,
         {"", "", "", "", "00000330000", "0000v330000"},
         "spinbubble.xml level 1 has no spin centre in its middle cell (row 5, column 5)"},
        {"a centre under a monster",
         false,
         {"", "", "", "", "00000x00000", "00000v30000"},
         "spinbubble.xml level 1: its spin centre is covered by another cell; the level is refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearLog();
        auto expectRefused = [&](auto* board) {
            EXPECT_EQ(linesMentioning("the level is refused"), 1u);
            EXPECT_EQ(linesMentioning(c.said), 1u);
            for (int row = 0; row < BubbleClear::kMaxRows; ++row) {
                for (int col = 0; col < board->getColumnCount(); ++col)
                    EXPECT_TRUE(CellCode::isVacant(board->getCellCode(row, col))) << row << "," << col;
            }
            EXPECT_EQ(board->getRowCount(), 11);
            // Nothing hangs from an anchor it never had: an empty shooter is out of bubbles.
            remainder->setNumber(0);
            board->checkBubbleConnection(0);
            EXPECT_TRUE(board->callsOf("gameWin").empty());
            EXPECT_EQ(board->callsOf("outofbubbles").size(), 1u);
            board->removeFromParent();
        };
        if (c.swing) {
            expectRefused(swingBoard(c.rows));
        } else {
            expectRefused(spinBoard(c.rows));
        }
    }
}

TEST_F(BoardTurningTest, AnchorNeverFalls) {
    // The anchor holds on through every shot that clears round it, the board's blasts
    // included; a board without bubbles left asks for more shots only once none are left.
    TaskManager* task = target(kSpinTarget, 1);
    Spin* board = spinBoard(kRing, task);
    board->liveSpecials = true;
    for (const engine::Vec2 offset : {engine::Vec2{0, 0}, engine::Vec2{30, 30}}) {
        board->specialShot(CellCode::kBombItem, board->getCellPosition(5, 5) + offset);
        board->specialShot(CellCode::kPinkSkill, board->getCellPosition(5, 5) + offset);
    }
    board->checkBubbleConnection(0);
    stepSeconds(1);
    EXPECT_EQ(board->getCellCode(5, 5), CellCode::kSpinCentre);
    for (int row = 0; row < 11; ++row) {
        for (int col = 0; col < 11; ++col) {
            if (row != 5 || col != 5)
                EXPECT_TRUE(CellCode::isVacant(board->getCellCode(row, col))) << row << "," << col;
        }
    }
    EXPECT_EQ(counted(task), 1);
}

TEST_F(BoardTurningTest, EmptyShooterWithBubblesStillHangingAsksForMore) {
    Swing* board = swingBoard({"00000u00000", "00003400000"});
    remainder->setNumber(0);
    board->checkBubbleConnection(0);
    EXPECT_EQ(board->callsOf("outofbubbles").size(), 1u);
    EXPECT_TRUE(board->callsOf("gameWin").empty());
}

}  // namespace
}  // namespace game::testing
