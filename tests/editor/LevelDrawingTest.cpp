// The drawing's edits on the board kinds' grids: painting stays on the board, a row fills
// within its cells, and the mirror keeps a hexagon monster's pair of cells together.
#include <gtest/gtest.h>

#include "tools/leveleditor/EditHistory.h"
#include "tools/leveleditor/LevelDrawing.h"

namespace {

// Exercises LevelDrawing and EditHistory in memory, without a file. A drawing is a list of numbers
// and a list of row strings with one character per cell; shape() makes a grid of the numbers and
// the board's kind, and painting, filling and mirroring take that shape to know which cells exist.
// The history never sees the drawing's edits itself: its caller hands over the current state at
// each step and takes back the one to show.
TEST(LevelDrawingTest, PaintingStaysOnTheBoardsGrid) {
    struct Case {
        bool hexagon;
        CellIndex cell;
        bool painted;
    };
    // With 11 columns the classic board takes columns 0 to 10 and rows 0 to 99. The hexagon has 11
    // rows and is widest in the middle: row 5 takes columns 0 to 10, but row 0 only the six
    // columns 3 to 8.
    const Case cases[] = {
        {false, {0, 0}, true},    {false, {0, 10}, true},  {false, {0, 11}, false}, {false, {99, 3}, true},
        {false, {100, 3}, false}, {false, {-1, 0}, false}, {true, {5, 0}, true},    {true, {5, 10}, true},
        {true, {0, 2}, false},    {true, {0, 3}, true},    {true, {0, 8}, true},    {true, {0, 9}, false},
        {true, {11, 5}, false},
    };
    for (const Case& c : cases) {
        LevelDrawing drawing{{30, 11, 4}, {}};
        EXPECT_EQ(drawing.paint(drawing.shape(c.hexagon), c.cell, '3'), c.painted)
            << (c.hexagon ? "hexagon " : "classic ") << c.cell.row << "," << c.cell.col;
    }
}

TEST(LevelDrawingTest, FillingARowFillsOnlyItsCells) {
    LevelDrawing spin{{30, 11, 4}, {}};
    ASSERT_TRUE(spin.fillRow(spin.shape(true), 0, '4'));
    // A row is stored only as far as its last filled cell, with zeros for the three places left of
    // the hexagon. rowsToWrite pads it to the full 11 columns.
    EXPECT_EQ(spin.rows.front(), "000444444");
    EXPECT_FALSE(spin.fillRow(spin.shape(true), 0, '4'));  // nothing changed
    EXPECT_EQ(spin.rowsToWrite(spin.shape(true)).size(), 11u);
    EXPECT_EQ(spin.rowsToWrite(spin.shape(true)).front(), "00044444400");

    LevelDrawing classic{{30, 11, 4}, {"33"}};
    ASSERT_TRUE(classic.fillRow(classic.shape(false), 2, '5'));
    // The empty row between two used ones is written out, since a row's place in the list is its
    // place on the board.
    EXPECT_EQ(classic.rowsToWrite(classic.shape(false)),
              (std::vector<std::string>{"33000000000", "00000000000", "55555555555"}));
    classic.fillRow(classic.shape(false), 2, '0');
    // With row 2 cleared, rows 1 and 2 are both empty at the end of the list and are left out of
    // what is written.
    EXPECT_EQ(classic.rowsToWrite(classic.shape(false)), std::vector<std::string>{"33000000000"});
}

TEST(LevelDrawingTest, MirroringKeepsEachRowOnItsCells) {
    // Column c goes to 10 - c, so 3 moves from 0 to 10 and a from 1 to 9. The z at 8 also covers
    // 9; the pair lands on 2 and 1, so its anchor is 1.
    LevelDrawing classic{{30, 11, 4}, {"3a000000z00", "04000000000"}};
    ASSERT_TRUE(classic.mirror(classic.shape(false)));
    // The hexagon monster's anchor is the left one of its pair: mirrored, it moves one left.
    EXPECT_EQ(classic.rows, (std::vector<std::string>{"0z0000000a3", "00000000040"}));
    ASSERT_TRUE(classic.mirror(classic.shape(false)));
    EXPECT_EQ(classic.rows, (std::vector<std::string>{"3a000000z00", "04000000000"}));

    // Each hexagon row turns about the middle of its own cells: in row 0, which spans 3 to 8,
    // column 3 goes to 8 and 4 to 7, while in row 5 column 0 goes to 10.
    LevelDrawing spin{{30, 11, 4}, {"00034000000", "", "", "", "", "4500v000000"}};
    ASSERT_TRUE(spin.mirror(spin.shape(true)));
    EXPECT_EQ(spin.rows[0], "00000004300");
    EXPECT_EQ(spin.rows[5], "000000v0054");
}

TEST(LevelDrawingTest, SettingALaterNumberWritesTheStartValuesBeforeIt) {
    // The numbers are told apart by position alone, so setting the third one on an empty drawing
    // has to fill in the two before it.
    LevelDrawing drawing;
    drawing.setNumber(LevelDrawing::kColours, 4, true);
    EXPECT_EQ(drawing.header, (std::vector<int>{100, 11, 4}));
    drawing.setNumber(LevelDrawing::kColumns, 10, true);
    EXPECT_EQ(drawing.shape(true).columns, 11);  // the spin and swing boards make it odd
    EXPECT_EQ(drawing.shape(true).rows, 11);
}

TEST(EditHistoryTest, UndoAndRedoWalkTheStatesAndANewEditDropsTheRedone) {
    EditHistory<int> history;
    int state = 1;
    // changed() takes the state as it was before the edit. The history does not hold the current
    // state, so undo and redo are given it: undo of 3 returns 2 and keeps 3 for a redo.
    history.changed(state);
    state = 2;
    history.changed(state);
    state = 3;
    ASSERT_TRUE(history.canUndo());
    state = history.undo(state);
    EXPECT_EQ(state, 2);
    state = history.undo(state);
    EXPECT_EQ(state, 1);
    EXPECT_FALSE(history.canUndo());
    state = history.redo(state);
    EXPECT_EQ(state, 2);
    // Here 3 still waits to be redone. The new edit from 2 to 7 drops it, and undoing 7 leads back
    // to 2.
    history.changed(state);
    state = 7;
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undo(state), 2);
}

}  // namespace
