// Cell centres and neighbours, and how each board kind places and scrolls itself in the
// game scene (a 720 × 1280 screen).
#include "BoardFixture.h"
#include "board/ClassicalBubble.h"
#include "board/SlideBubble.h"
#include "board/SpinBubble.h"
#include "board/SwingBubble.h"

namespace game::testing {
namespace {

constexpr float kR = 36.5f;
constexpr float kPitch = 1.732f * kR;
constexpr float kScreenHeight = 1280;
constexpr float kTopLine = 0.89f * kScreenHeight;
constexpr float kClassicCentre = 0.55f * kScreenHeight;
constexpr float kClassicScale = 720 / (kR * 23);  // an 11-column board on a 9:16 screen
constexpr float kNear = 0.05f;
constexpr float kCreepPerSecond = kScreenHeight / 120;  // the slide board's creep

class BoardGeometryTest : public BoardFixture {
protected:
    using Classic = ProbeBoard<ClassicalBubble>;

    /// A classic board of `rowCount` full rows of 11 columns, placed and risen into view.
    Classic* risenClassic(int rowCount) {
        writeLevels("classicalbubble.xml", level({"1", "50", "11", "5"}, rows(rowCount, "34567345673")));
        Classic* board = Classic::create(1);
        scene->addChild(board);
        EXPECT_FLOAT_EQ(board->locatePosition(), 2.0f);
        stepSeconds(2.1f);
        return board;
    }
    /// Moves the board by a number of on-screen row pitches (positive is up).
    static void shiftRows(BubbleClear* board, float rowPitches) {
        board->setPositionY(board->getPositionY() + rowPitches * kPitch * board->getScale());
    }
};

TEST_F(BoardGeometryTest, CellCentresShiftOddRowsByOneRadius) {
    const float height = 1.732f * kR * 99 + 2 * kR;
    struct Case {
        int row, col;
        float x, y;
    };
    const Case cases[] = {
        {0, 0, kR, height - kR},
        {0, 1, 3 * kR, height - kR},
        {1, 0, 2 * kR, height - kR - kPitch},
        {2, 3, 7 * kR, height - kR - 2 * kPitch},
        {3, 14, 30 * kR, height - kR - 3 * kPitch},
        {99, 0, 2 * kR, kR},
    };
    writeLevels("classicalbubble.xml", level({"1", "50", "15"}, {}));
    ClassicalBubble* board = ClassicalBubble::create(1);
    EXPECT_FLOAT_EQ(board->getContentSize().height, height);
    EXPECT_FLOAT_EQ(board->getContentSize().width, kR * 31);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.row << "," << c.col);
        const engine::Vec2 centre = BoardGeometry::cellCentre(c.row, c.col, kR, height);
        EXPECT_NEAR(centre.x, c.x, 1e-3f);
        EXPECT_NEAR(centre.y, c.y, 1e-2f);
        EXPECT_EQ(board->getCellPosition(c.row, c.col), centre);
    }
}

TEST_F(BoardGeometryTest, NeighboursInSearchOrderForEvenAndOddRows) {
    using N = std::array<CellIndex, 6>;
    EXPECT_EQ(BoardGeometry::neighbours(2, 3), (N{{{1, 2}, {1, 3}, {2, 2}, {2, 4}, {3, 2}, {3, 3}}}));
    EXPECT_EQ(BoardGeometry::neighbours(3, 3), (N{{{2, 3}, {2, 4}, {3, 2}, {3, 4}, {4, 3}, {4, 4}}}));
    EXPECT_EQ(BoardGeometry::neighbours(0, 0), (N{{{-1, -1}, {-1, 0}, {0, -1}, {0, 1}, {1, -1}, {1, 0}}}));
    // Every neighbour really is one bubble diameter away (the grid is hexagonal).
    const float height = 1000;
    for (int row : {4, 5}) {
        const engine::Vec2 centre = BoardGeometry::cellCentre(row, 4, kR, height);
        for (CellIndex n : BoardGeometry::neighbours(row, 4)) {
            const float d = centre.distance(BoardGeometry::cellCentre(n.row, n.col, kR, height));
            EXPECT_NEAR(d, 2 * kR, 0.01f) << row << " → " << n.row << "," << n.col;
        }
    }
}

TEST_F(BoardGeometryTest, ClassicBoardRisesUntilItsLowestRowReachesTheCentreLine) {
    writeLevels("classicalbubble.xml", level({"1", "50", "11", "5"}, rows(25, "34567345673")));
    ClassicalBubble* board = ClassicalBubble::create(1);
    scene->addChild(board);
    EXPECT_FLOAT_EQ(board->locatePosition(), 2.0f);
    EXPECT_FLOAT_EQ(board->getScale(), kClassicScale);
    EXPECT_NEAR(inScene(board, 0, 0).y, 0, kNear);  // the top row starts at the bottom edge
    EXPECT_NEAR(board->getPositionX(), 360, kNear);
    EXPECT_FALSE(board->getTopKickBackEnabled());
    EXPECT_EQ(board->getCentrePoint(), engine::Vec2(360, kClassicCentre));
    const float start = inScene(board, 24, 0).y;
    stepSeconds(1.0f);
    EXPECT_NEAR(inScene(board, 24, 0).y, (start + kClassicCentre) / 2, 1.0f);
    stepSeconds(1.1f);
    EXPECT_NEAR(inScene(board, 24, 0).y, kClassicCentre, kNear);
    EXPECT_GT(inScene(board, 0, 0).y, kTopLine);
}

TEST_F(BoardGeometryTest, ShortClassicBoardRisesUntilItsTopRowReachesTheTopLine) {
    BubbleClear* board = risenClassic(3);
    EXPECT_NEAR(inScene(board, 0, 0).y, kTopLine, kNear);
    EXPECT_GT(inScene(board, 2, 0).y, kClassicCentre);
}

TEST_F(BoardGeometryTest, ScrollingAfterAShot) {
    struct Case {
        const char* name;
        int rows;            // full rows of the level
        int emptiedFrom;     // rows from this one down are cleared before the scroll (-1: none)
        float shiftPitches;  // the board is moved by this many row pitches first (up is positive)
        float lowestAt;      // where the lowest row must stand after the scroll (NAN: not checked)
        float topAt;         // where the top row must stand (NAN: not checked)
        bool moves;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"within three rows of the centre line", 25, -1, 2.9f, nan, nan, false},
        {"within three rows below it", 25, -1, -2.9f, nan, nan, false},
        {"a clear emptied the lowest rows: up by the whole distance", 25, 12, 0, kClassicCentre, nan, true},
        {"more than three rows below: up to the line", 25, -1, -3.2f, kClassicCentre, nan, true},
        {"far above: down until the lowest row reaches the line", 40, -1, 6, kClassicCentre, nan, true},
        {"rows above the screen: down until the top row reaches the top line", 5, -1, 5, nan, kTopLine, true},
        {"above, but the top row already under the top line", 3, -1, -0.5f, nan, nan, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Classic* board = risenClassic(c.rows);
        if (c.emptiedFrom >= 0)
            board->emptyRowsFrom(c.emptiedFrom);
        shiftRows(board, c.shiftPitches);
        const engine::Vec2 before = board->getPosition();
        board->relocatePosition(0);
        EXPECT_TRUE(board->getRoundOver());  // at once, without waiting for the move
        stepSeconds(1.05f);
        EXPECT_EQ(board->getPosition() != before, c.moves);
        const int lowest = board->getRowCount() - 1;
        if (!std::isnan(c.lowestAt))
            EXPECT_NEAR(inScene(board, lowest, 0).y, c.lowestAt, kNear);
        if (!std::isnan(c.topAt))
            EXPECT_NEAR(inScene(board, 0, 0).y, c.topAt, kNear);
        board->removeFromParent();
    }
}

TEST_F(BoardGeometryTest, AScrollAskedForDuringAnotherLandsWhereTheRulePutsTheBoard) {
    // The board comes down until its top row reaches the top line; more scrolls asked for
    // while it moves, or while a docking bump plays, must not add to the move.
    struct Case {
        const char* name;
        float firstWait;  // seconds between the first scroll and the second
        bool bump;        // a docking bump starts just before the second
        int scrolls;
    };
    const Case cases[] = {
        {"a second scroll halfway", 0.5f, false, 2},
        {"a second scroll just after the first", 0.1f, false, 2},
        {"a second scroll during a bump", 0.4f, true, 2},
        {"a scroll during a bump after the first ended", 1.2f, true, 2},
        {"three scrolls", 0.3f, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Classic* board = risenClassic(12);
        board->emptyRowsFrom(8);
        board->relocatePosition(0);
        for (int scroll = 1; scroll < c.scrolls; ++scroll) {
            stepSeconds(c.firstWait);
            if (c.bump)
                board->gamezoneElastic(true);
            board->relocatePosition(0);
        }
        stepSeconds(1.5f);
        EXPECT_NEAR(inScene(board, 0, 0).y, kTopLine, kNear);
        board->removeFromParent();
    }
}

TEST_F(BoardGeometryTest, EmptyBoardStaysWhereItIs) {
    Classic* board = risenClassic(4);
    board->emptyRowsFrom(0);
    const engine::Vec2 before = board->getPosition();
    board->relocatePosition(0);
    stepSeconds(1.1f);
    EXPECT_EQ(board->getRowCount(), 0);
    EXPECT_EQ(board->getPosition(), before);
    EXPECT_TRUE(board->getRoundOver());
}

TEST_F(BoardGeometryTest, RowOffsetCountsTheRowsAboveTheScreen) {
    Classic* board = risenClassic(40);
    const struct {
        float topRowAbovePitches;  // how far cell (0, 0) lies above the screen's top edge
        int rowOffset;
    } cases[] = {{-0.5f, 0}, {0.4f, 0}, {1.2f, 1}, {5.5f, 5}, {12.9f, 12}};
    for (auto c : cases) {
        const float target = kScreenHeight + c.topRowAbovePitches * kPitch * board->getScale();
        board->setPositionY(board->getPositionY() + target - inScene(board, 0, 0).y);
        board->refreshRowOffset();
        EXPECT_EQ(board->getRowOffset(), c.rowOffset) << c.topRowAbovePitches;
    }
}

TEST_F(BoardGeometryTest, DockingBumpGoesOneWayAndBack) {
    Classic* board = risenClassic(10);
    for (bool upFirst : {true, false}) {
        const float start = board->getPositionY();
        board->gamezoneElastic(upFirst);
        stepFrames(9);  // 0.15 s
        EXPECT_NEAR(board->getPositionY() - start, (upFirst ? 1 : -1) * 0.3f * kR, 0.01f);
        stepFrames(9);
        EXPECT_NEAR(board->getPositionY(), start, 0.01f);
    }
}

TEST_F(BoardGeometryTest, BaseBoardCentresItsLowestRowAtOnce) {
    writeLevels("bubbleclear.xml", level({"1", "50", "11"}, rows(6, "a")));
    BubbleClear* board = BubbleClear::create(1);
    scene->addChild(board);
    EXPECT_FLOAT_EQ(board->locatePosition(), 0);
    EXPECT_FLOAT_EQ(board->getScale(), 720 / (kR * 23));
    EXPECT_NEAR(inScene(board, 5, 0).y, 640, kNear);
    EXPECT_NEAR(board->getBoundingBox().getMidX(), 360, kNear);
}

TEST_F(BoardGeometryTest, SlideBoardRisesToItsLineThenCreepsAndNeverScrollsUp) {
    writeLevels("slidebubble.xml", level({"1", "50", "11", "5"}, rows(20, "34567345673")));
    using Slide = ProbeBoard<SlideBubble>;
    Slide* board = Slide::create(1);
    scene->addChild(board);
    EXPECT_FLOAT_EQ(board->locatePosition(), 2.0f);
    stepSeconds(2.0f);
    EXPECT_NEAR(inScene(board, 19, 0).y, 0.8f * kScreenHeight, kNear);
    stepSeconds(1.0f);
    const float beforeCreep = board->getPositionY();
    stepSeconds(6.0f);  // one screen per 120 s
    EXPECT_NEAR(beforeCreep - board->getPositionY(), 6 * kCreepPerSecond, 0.5f);

    // The lowest row has crept below its line: the scroll does not bring it back up.
    shiftRows(board, -5);
    const float lowBefore = inScene(board, 19, 0).y;
    board->relocatePosition(0);
    EXPECT_TRUE(board->getRoundOver());
    stepSeconds(1.0f);
    EXPECT_NEAR(inScene(board, 19, 0).y, lowBefore - kCreepPerSecond, 0.5f);

    // A clear leaves the lowest row far above its line: the board comes down to it, creeping on.
    board->emptyRowsFrom(10);
    board->relocatePosition(0);
    stepSeconds(1.0f);
    EXPECT_NEAR(inScene(board, 9, 0).y, 0.8f * kScreenHeight - kCreepPerSecond, 0.5f);
}

TEST_F(BoardGeometryTest, SpinBoardTurnsAroundItsCentreCell) {
    writeLevels("spinbubble.xml", level({"1", "60", "11", "5"}, {"", "", "", "", "", "00000v"}));
    SpinBubble* board = SpinBubble::create(1);
    scene->addChild(board);
    EXPECT_FLOAT_EQ(board->locatePosition(), 2.0f);
    EXPECT_TRUE(board->getTopKickBackEnabled());
    EXPECT_FLOAT_EQ(board->getScale(), 720 / (kR * 22));
    const engine::Vec2 pivot{360, 0.65f * kScreenHeight};
    // The pivot is the centre cell, as a share of the content box.
    const engine::Size box = board->getContentSize();
    EXPECT_NEAR(board->getAnchorPoint().x, board->getCellPosition(5, 5).x / box.width, 1e-6f);
    EXPECT_NEAR(board->getAnchorPoint().y, board->getCellPosition(5, 5).y / box.height, 1e-6f);
    float halfway = 0;
    for (int step = 0; step < 4; ++step) {
        EXPECT_NEAR(inScene(board, 5, 5).x, pivot.x, kNear);
        EXPECT_NEAR(inScene(board, 5, 5).y, pivot.y, kNear);
        stepSeconds(0.5f);
        if (step == 1)
            halfway = board->getRotation();
    }
    stepSeconds(0.1f);
    EXPECT_GE(board->getRotation(), 360);
    EXPECT_LT(board->getRotation(), 450);
    // Eased out: a second in, it has made sin(45°) of its turn.
    EXPECT_NEAR(halfway / board->getRotation(), std::sin(3.14159265f / 4), 1e-3f);
    board->refreshRowOffset();
    EXPECT_EQ(board->getRowOffset(), 0);
}

TEST_F(BoardGeometryTest, SwingBoardHangsAboveTheScreenAndSwings) {
    writeLevels("swingbubble.xml", level({"1", "60", "11", "5"}, {"00000u"}));
    SwingBubble* board = SwingBubble::create(1);
    scene->addChild(board);
    EXPECT_FLOAT_EQ(board->locatePosition(), 1.0f);
    EXPECT_TRUE(board->getTopKickBackEnabled());
    EXPECT_FLOAT_EQ(board->getScale(), 720 / (kR * 22) * 11 / 13);
    EXPECT_EQ(board->getPosition(), engine::Vec2(360, 1.05f * kScreenHeight));
    EXPECT_EQ(board->getAnchorPoint(), engine::Vec2(0.5f, 1.5f));  // half the web's height above it
    stepFrames(90);
    EXPECT_NEAR(board->getRotation(), 7.5f, 1e-3f);
    stepFrames(90);
    EXPECT_NEAR(board->getRotation(), 0, 1e-3f);
    stepFrames(90);
    EXPECT_NEAR(board->getRotation(), -7.5f, 1e-3f);
    stepFrames(180);
    EXPECT_NEAR(board->getRotation(), 7.5f, 1e-3f);
}

}  // namespace
}  // namespace game::testing
