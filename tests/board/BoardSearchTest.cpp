// The board's searches on small grids written as text: the free cell a shot docks in, what a
// flying bubble meets, the group a shot joins, what still hangs from the anchor and what the
// shake reaches. Each table runs twice: on the plain grid (BoardSearch), and on a board in a
// scene built from the same rows through a level file, asked through its own operations, so
// the searches and the board cannot drift apart.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "board/BoardRules.h"
#include "board/BoardSearch.h"

namespace game::testing {
namespace {

// The board's own radius, and the unit of the tables' offsets. Touching bubbles have their centres
// two radii apart, and rows lie about 1.73 radii apart.
constexpr float kR = BoardGeometry::kBubbleRadius;

/// Row texts as the cells lie: spaces only shift odd rows half a cell to the right, and are
/// dropped. "3" … "8" are colours (on the board, the colours of those slots).
std::vector<std::string> cellRows(const std::vector<std::string>& text) {
    std::vector<std::string> rows;
    // The loop takes a copy because the spaces are erased in place. " 3 0 3 3 3" becomes "30333",
    // so a character's index is its column.
    for (std::string row : text) {
        std::erase(row, ' ');
        rows.push_back(row);
    }
    return rows;
}

/// A grid of text rows, as the base board of those rows holds it: as many rows in use as
/// there are texts, as many columns as the first has.
struct TextGrid {
    // Needs at least one row, since the column count comes from the first, and texts that fit into
    // the cell array, since the copy below checks no bounds.
    TextGrid(const std::vector<std::string>& text, int rowOffset) {
        // Fills rows beyond the text too, so that a search looking past the last row in use still
        // finds the empty code there.
        for (auto& row : codes)
            row.fill(CellCode::kEmpty);
        const std::vector<std::string> rows = cellRows(text);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (std::size_t col = 0; col < rows[row].size(); ++col)
                codes[row][col] = rows[row][col];
        }
        // The grid holds the address of this object's own codes. A copied TextGrid would still
        // refer to the cells of the one it was copied from, so each test uses the object where it
        // was built.
        grid = {.codes = &codes,
                .rowCount = static_cast<int>(rows.size()),
                .columnCount = static_cast<int>(rows[0].size()),
                .rowOffset = rowOffset,
                .radius = kR,
                .contentHeight = BoardGeometry::contentHeight(BoardGrid::kMaxRows, kR)};
    }
    BoardGrid::Cells codes{};
    BoardGrid grid;
};

/// A point of the board: a cell's centre (or the midpoint of two cells) moved by radii.
struct At {
    CellIndex cell;
    float dx = 0;
    float dy = 0;
    std::optional<CellIndex> midpointWith{};

    // The midpoint is taken first and the radii are added afterwards; positive dy points up. For
    // {{1, 1}, 0, -1.2f, {{1, 2}}} the point lies one radius sideways and 1.2 down from both
    // centres, so about 1.56 radii from each, just inside the 1.6 at which a bubble sticks.
    engine::Vec2 in(const BoardGrid& grid) const {
        engine::Vec2 point = grid.centre(cell);
        if (midpointWith)
            point = (point + grid.centre(*midpointWith)) * 0.5f;
        return point + engine::Vec2{dx * kR, dy * kR};
    }
};

using Cells = std::vector<CellIndex>;

// Cells as text for failure messages; an empty list gives an empty text.
std::string describe(const Cells& cells) {
    std::string text;
    for (CellIndex cell : cells)
        text += "(" + std::to_string(cell.row) + "," + std::to_string(cell.col) + ") ";
    return text;
}

// Sorts its own copy by row, then by column, the order in which a row-by-row scan of the board
// finds cells.
Cells sorted(Cells cells) {
    std::sort(cells.begin(), cells.end(),
              [](CellIndex a, CellIndex b) { return a.row != b.row ? a.row < b.row : a.col < b.col; });
    return cells;
}

// Column 2 holds "3" in rows 0 to 3, so a group started at (3, 2) would climb to row 0 if the
// first row on screen, row 2, did not stop it.
const std::vector<std::string> kNine = {
    // Nine rows of five: the base board shows the lowest seven, rows 0 and 1 lie above the screen.
    "5 5 3 5 5",  " 5 5 3 5 5", "5 5 3 5 5",  " 5 5 3 5 5", "5 5 5 5 5",
    " 5 5 5 5 5", "5 5 5 5 5",  " 5 5 5 5 5", "5 5 5 5 5",
};

// ---- the tables ----------------------------------------------------------------------

struct DockCase {
    const char* name;
    std::vector<std::string> rows;
    At contact;
    // No value where the shot finds no cell to dock in.
    std::optional<CellIndex> cell;
};
// Ties are made with midpoints: halfway between (2, 1) and (2, 2) both cells are one radius away,
// and the left one must win. The shot 3 radii above row 0 is out of reach of every cell, so it
// docks only if the point is first brought down to that row's line.
const DockCase kDockCases[] = {
    {"a gap in an odd row, just under it",
     {"3 3 3 3 3", " 3 0 3 3 3", "3 3 3 3 3"},
     {{1, 1}, 0, -0.3f},
     {{1, 1}}},
    {"an even row's left edge", {"0 3 3 3 3", " 3 3 3 3 3"}, {{0, 0}, 0.5f, -0.8f}, {{0, 0}}},
    {"an odd row's right edge", {"3 3 3 3 3", " 3 3 3 3 0", "0 0 0 0 0"}, {{1, 4}, 0.2f, -0.5f}, {{1, 4}}},
    {"a tie in one row: the left cell",
     {"3 3 3 3 3", " 3 3 3 3 3", "3 0 0 3 3"},
     {{2, 1}, 0, 0, {{2, 2}}},
     {{2, 1}}},
    {"a tie between rows: the upper row",
     {"3 3 3 3 3", " 3 3 3 3 3", "3 3 0 3 3", " 3 3 0 3 3"},
     {{2, 2}, 0, 0, {{3, 2}}},
     {{2, 2}}},
    {"the row below when it is nearer",
     {"3 3 3 3 3", " 3 3 0 3 3", "3 3 0 3 3"},
     {{2, 2}, 0, 0.3f},
     {{2, 2}}},
    {"a free cell exactly two radii away", {"3 3 3 3 3", " 3 3 0 3 3", "3 3 3 3 3"}, {{1, 1}}, {{1, 2}}},
    {"no free cell within two radii", {"3 3 3 3 0", " 3 3 3 3 3", "3 3 3 3 3"}, {{1, 1}, 0, -0.2f}, {}},
    {"a shot above the ceiling docks on row 0's line",
     {"3 0 3 3 3", " 3 3 3 3 3"},
     {{0, 1}, 0.3f, 3},
     {{0, 1}}},
    {"only the contact's row and the one below are searched",
     {"3 3 3 3 3", " 3 3 3 3 3", "3 3 3 3 3", " 3 3 0 3 3"},
     {{1, 2}, 0, -0.2f},
     {}},
};

struct ContactCase {
    const char* name;
    std::vector<std::string> rows;
    At point;
    // Broken and touched are separate results of one contact: a fragile bubble is listed only
    // here, a magnetic one only in the next field. Both lists run row by row.
    Cells broken;
    Cells touched;
};
// The points at 1.55 and 1.65 radii enclose the sticking distance of 1.6. In the last case the
// point is 0.6 radii above (2, 2), which leaves (1, 1) and (1, 2) about 1.51 radii away, so both
// are touched.
const ContactCase kContactCases[] = {
    {"a colour bubble closer than 1.6 radii", {"0 0 0 0 0", " 0 0 3 0 0"}, {{1, 2}, 0, -1.55f}, {}, {{1, 2}}},
    {"a colour bubble just beyond 1.6 radii", {"0 0 0 0 0", " 0 0 3 0 0"}, {{1, 2}, 0, -1.65f}, {}, {}},
    {"an empty bubble however close: broken, never stuck to",
     {"0 0 0 0 0", " 0 2 0 0 0"},
     {{1, 1}, 0, -0.5f},
     {{1, 1}},
     {}},
    {"a fragile bubble beside a magnetic one",
     {"0 0 0 0 0", " 0 2 3 0 0"},
     {{1, 1}, 0, -1.2f, {{1, 2}}},
     {{1, 1}},
     {{1, 2}}},
    {"a fish at an odd row's right edge", {"0 0 0 0 0", " 0 0 0 0 s"}, {{1, 4}, 0.5f, -1.0f}, {{1, 4}}, {}},
    {"a plain bubble at an even row's left edge",
     {"0 0 0 0 0", " 0 0 0 0 0", "a 0 0 0 0"},
     {{2, 0}, -0.5f, -1.2f},
     {},
     {{2, 0}}},
    {"everything near, row by row",
     {"0 0 0 0 0", " 0 3 3 0 0", "0 0 2 0 0"},
     {{2, 2}, 0, 0.6f},
     {{2, 2}},
     {{1, 1}, {1, 2}}},
};

struct GroupCase {
    const char* name;
    std::vector<std::string> rows;
    int rowOffset;
    CellIndex from;  // holds the shot's colour "3"
    // Includes the starting cell, and is listed row by row because it is compared with a scan in
    // that order.
    Cells group;
    // Ice cakes beside the group get a mark of their own and do not add to its count.
    Cells iceCakes;
};
// The edge case guards against neighbours worked out from flat indexes: with five columns, the
// cell left of (2, 0) would be index 9, which is (1, 4), also a "3". Groups of one or two cells
// are listed as well, since they are marked and counted even when too small to clear.
const GroupCase kGroupCases[] = {
    {"three in an odd row",
     {"5 5 5 5 5", " 3 3 3 5 5", "5 5 5 5 5"},
     0,
     {1, 2},
     {{1, 0}, {1, 1}, {1, 2}},
     {}},
    {"down through odd and even rows",
     {"5 5 5 5 5", " 5 3 5 5 5", "5 5 3 5 5", " 5 3 5 5 5"},
     0,
     {2, 2},
     {{1, 1}, {2, 2}, {3, 1}},
     {}},
    {"a colourful bubble joins and carries the search on",
     {"5 5 5 5 5", " 3 c 3 5 5"},
     0,
     {1, 2},
     {{1, 0}, {1, 1}, {1, 2}},
     {}},
    {"a colourful bubble alone with the shot", {"5 5 5 5 5", " 5 c 3 5 5"}, 0, {1, 2}, {{1, 1}, {1, 2}}, {}},
    {"another kind stops the group; an ice cake beside it is marked",
     {"5 5 5 5 5", " 3 a 3 p 5"},
     0,
     {1, 2},
     {{1, 2}},
     {{1, 3}}},
    {"the left edge does not reach the right one",
     {"5 5 5 5 5", " 3 5 5 5 3", "3 5 5 5 3"},
     0,
     {2, 0},
     {{1, 0}, {2, 0}},
     {}},
    {"rows above the screen never take part", kNine, 2, {3, 2}, {{2, 2}, {3, 2}}, {}},
};

struct HangCase {
    const char* name;
    std::vector<std::string> rows;
    int rowOffset;
    Cells anchors;  // none: the top row on screen
    Cells cutOff;
};
// In the odd-row case (1, 3) holds on to (0, 4), while (1, 1) has only the empty (0, 1) and (0, 2)
// above it and falls. The case with row offset 2 keeps its empty rows at the bottom because the
// board works out its offset from the row count: nine rows with seven shown give 2. With an anchor
// given, even (0, 0) in the top row falls.
const HangCase kHangCases[] = {
    {"a cluster hanging by one bubble stays", {"3 0 0 0 0", " 3 0 0 0 0", "3 3 0 0 0"}, 0, {}, {}},
    {"a cluster without a link falls, row by row",
     {"3 0 0 0 0", " 0 0 0 0 0", "0 0 3 3 0", " 0 0 3 0 0"},
     0,
     {},
     {{2, 2}, {2, 3}, {3, 2}}},
    {"an odd row hangs from the cells above and to its right", {"3 0 0 0 3", " 0 3 0 3 0"}, 0, {}, {{1, 1}}},
    {"rows above the screen never fall; the top row on screen holds",
     {"5 5 5 5 5", " 5 5 5 5 5", "5 0 0 0 0", " 5 0 0 0 3", "0 0 0 0 0", " 0 0 0 0 0", "0 0 0 0 0",
      " 0 0 0 0 0", "0 0 0 0 0"},
     2,
     {},
     {{3, 4}}},
    {"one anchor cell, as the boards that hang from one cell give it",
     {"3 0 0 0 0", " 0 0 0 0 0", "0 0 3 3 0", " 0 0 3 0 0", "0 0 0 0 3"},
     0,
     {{2, 2}},
     {{0, 0}, {4, 4}}},
};

struct ShakeCase {
    const char* name;
    std::vector<std::string> rows;
    CellIndex centre;
    int rings;
    Cells reached;
};
// A ring adds two radii, and the limit itself counts. Two rings around (2, 0) reach four radii:
// (2, 2) and (0, 1) lie exactly there and shake, while (1, 2), about 5.3 radii away, does not. The
// centre is not part of the result.
const ShakeCase kShakeCases[] = {
    {"one ring around an odd-row cell: its six neighbours",
     {"3 3 3 3 3", " 3 3 3 3 3", "3 3 3 3 3"},
     {1, 2},
     1,
     {{0, 2}, {0, 3}, {1, 1}, {1, 3}, {2, 2}, {2, 3}}},
    {"two rings at the left edge, four diameters included",
     {"3 3 3 3 3", " 3 3 3 3 3", "3 3 3 3 3", " 3 3 3 3 3", "3 3 3 3 3"},
     {2, 0},
     2,
     {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 0}, {3, 1}, {4, 0}, {4, 1}}},
    {"empty cells do not shake", {"3 0 3 3 3", " 0 3 0 3 3", "3 3 0 3 3"}, {1, 1}, 1, {{0, 2}, {2, 1}}},
};

// ---- on the plain grid ---------------------------------------------------------------

TEST(BoardSearchGridTest, DockingTakesTheNearestFreeCellUpperRowThenLeftOnTies) {
    for (const DockCase& c : kDockCases) {
        SCOPED_TRACE(c.name);
        const TextGrid text(c.rows, 0);
        // The search runs in three steps: dockPoint adjusts the contact, dockStartRow picks the
        // first row to search from the adjusted point, and freeCell looks for the nearest free
        // cell from that row on.
        const engine::Vec2 point = BoardSearch::dockPoint(text.grid, c.contact.in(text.grid));
        const auto cell =
            BoardSearch::freeCell(text.grid, BoardSearch::dockStartRow(text.grid, point), point);
        EXPECT_EQ(cell, c.cell);
    }
}

TEST(BoardSearchGridTest, AFlyingBubbleBreaksWhatIsFragileNearAndSticksToWhatIsMagneticNearer) {
    for (const ContactCase& c : kContactCases) {
        SCOPED_TRACE(c.name);
        const TextGrid text(c.rows, 0);
        const ShotContact met = BoardSearch::contact(text.grid, c.point.in(text.grid));
        EXPECT_EQ(met.broken, c.broken) << describe(met.broken);
        EXPECT_EQ(met.touched, c.touched) << describe(met.touched);
    }
}

TEST(BoardSearchGridTest, TheGroupRunsThroughItsColourAndColourfulBubblesOnScreen) {
    for (const GroupCase& c : kGroupCases) {
        SCOPED_TRACE(c.name);
        const TextGrid text(c.rows, c.rowOffset);
        // Fresh marks for each case: markGroup writes into them and both checks below read them,
        // so marks left from an earlier case would show up as extra cells.
        BoardGrid::Cells marks{};
        // The plain grid holds the characters of the text themselves, so the shot's colour is
        // simply '3' here; on the board it has to be looked up by slot.
        EXPECT_EQ(BoardSearch::markGroup(text.grid, c.from, '3', marks), static_cast<int>(c.group.size()));
        EXPECT_EQ(BoardSearch::cellsMarked(text.grid, marks, BoardRules::kMarkInGroup), c.group);
        EXPECT_EQ(BoardSearch::cellsMarked(text.grid, marks, BoardRules::kMarkIceCake), c.iceCakes);
    }
}

TEST(BoardSearchGridTest, WhatNoLongerHangsFromTheAnchorIsCutOff) {
    for (const HangCase& c : kHangCases) {
        SCOPED_TRACE(c.name);
        const TextGrid text(c.rows, c.rowOffset);
        BoardGrid::Cells marks{};
        // The same fallback as AnchoredBoard::connectionAnchors, so an empty list means the same
        // in both runs of the table.
        const Cells anchors = c.anchors.empty() ? BoardSearch::topRowAnchors(text.grid) : c.anchors;
        // All anchors mark into the same array, so a bubble counts as hanging if it is linked to
        // at least one of them.
        for (CellIndex anchor : anchors)
            BoardSearch::markConnected(text.grid, anchor, marks);
        EXPECT_EQ(BoardSearch::cutOff(text.grid, marks), c.cutOff);
    }
}

TEST(BoardSearchGridTest, TheShakeReachesTheBubblesWithinItsRings) {
    for (const ShakeCase& c : kShakeCases) {
        SCOPED_TRACE(c.name);
        const TextGrid text(c.rows, 0);
        EXPECT_EQ(BoardSearch::shakeReach(text.grid, c.centre, c.rings), c.reached);
    }
}

// ---- on a board in a scene -----------------------------------------------------------

/// A board whose connection search may start from given cells instead of the top row.
class AnchoredBoard : public RecordingBoard<BubbleClear> {
public:
    static AnchoredBoard* create(int level) { return engine::createAndInit<AnchoredBoard>(level); }
    // Hands out the given cells if there are some, otherwise the base board's own anchors.
    std::vector<CellIndex> connectionAnchors(const BoardGrid& grid) const override {
        return anchors.empty() ? RecordingBoard<BubbleClear>::connectionAnchors(grid) : anchors;
    }
    // Has to be set before markDisconnectedBubble is called.
    Cells anchors;
};

// Runs the same tables through the board's own operations. Each case builds a new board and takes
// it out of the scene at the end, so no marks, docked cells or recorded calls carry over to the
// next.
class BoardSearchTest : public BoardFixture {
protected:
    /// The base board of these text rows in the scene, placed, its first row on screen
    /// checked against the table's.
    AnchoredBoard* boardOf(const std::vector<std::string>& text, int rowOffset = 0) {
        const std::vector<std::string> rows = cellRows(text);
        // Overwrites the level file on each call, so level 1, created next, is the table's grid.
        // The column count is written out because the boards here are five wide.
        writeLevels("bubbleclear.xml", level({"1", "50", std::to_string(rows[0].size())}, rows));
        AnchoredBoard* board = AnchoredBoard::create(1);
        scene->addChild(board);
        board->locatePosition();
        board->refreshRowOffset();
        // An EXPECT, since an ASSERT cannot be used in a function that returns a value. The case
        // runs on after a mismatch, and this message explains the failures that follow.
        EXPECT_EQ(board->getRowOffset(), rowOffset) << "the table's grid is not the board's";
        return board;
    }
    // Works the point out on the board's own grid, then converts it, because docking and touching
    // take world positions. The board must already be placed.
    static engine::Vec2 inWorld(const BubbleClear* board, const At& at) {
        return board->convertToWorldSpace(at.in(board->getGrid()));
    }
    /// The cells of the rows on screen that the board's last search marked so.
    static Cells marked(const AnchoredBoard* board, char mark) {
        Cells cells;
        // Starts at the first row on screen and goes row by row, so the result can be compared
        // with the tables without sorting.
        for (int row = board->getRowOffset(); row < board->getRowCount(); ++row) {
            for (int col = 0; col < board->getColumnCount(); ++col) {
                if (board->mark(row, col) == mark)
                    cells.push_back({row, col});
            }
        }
        return cells;
    }
};

TEST_F(BoardSearchTest, DockingTakesTheNearestFreeCellUpperRowThenLeftOnTies) {
    loadAnimation("bubble_clear");
    for (const DockCase& c : kDockCases) {
        SCOPED_TRACE(c.name);
        AnchoredBoard* board = boardOf(c.rows);
        // The tables hold only "3" and empty cells, so a plain bubble joins no colour group and
        // the case is about the docking cell alone.
        board->dockBubble(inWorld(board, c.contact), CellCode::kPlainBubble, 1.0f);
        // A negative dock row means that the shot did not dock, which corresponds to the empty
        // optional in the table.
        const std::optional<CellIndex> cell =
            board->getDockRow() >= 0 ? std::optional(CellIndex{board->getDockRow(), board->getDockCol()})
                                     : std::nullopt;
        EXPECT_EQ(cell, c.cell);
        board->removeFromParent();
    }
}

TEST_F(BoardSearchTest, AFlyingBubbleBreaksWhatIsFragileNearAndSticksToWhatIsMagneticNearer) {
    for (const ContactCase& c : kContactCases) {
        SCOPED_TRACE(c.name);
        AnchoredBoard* board = boardOf(c.rows);
        float vx = 0, vy = 1;
        // True only if the bubble sticks to something: breaking a fragile bubble alone gives
        // false, and the shot flies on.
        EXPECT_EQ(board->touchedBubble(inWorld(board, c.point), vx, vy, false), !c.touched.empty());
        Cells touched;
        // The board keeps touched cells as flat indexes, row times columns plus column: with five
        // columns, 7 is (1, 2).
        for (int index : board->getTouchedCells())
            touched.push_back({index / board->getColumnCount(), index % board->getColumnCount()});
        // Broken cells are read from the recorded breakBubble calls, which also checks the order
        // in which they were made.
        EXPECT_EQ(board->cellsOf("breakBubble"), c.broken);
        EXPECT_EQ(touched, c.touched);
        board->removeFromParent();
    }
}

TEST_F(BoardSearchTest, TheGroupRunsThroughItsColourAndColourfulBubblesOnScreen) {
    for (const GroupCase& c : kGroupCases) {
        SCOPED_TRACE(c.name);
        AnchoredBoard* board = boardOf(c.rows, c.rowOffset);
        // matchBubbles is given only a cell and a threshold, so the colour to match has to be set
        // first. It is the one the board uses for slot "3", which need not be the character '3'.
        board->setLastShotCode(colourOf(board, '3'));
        // The result says only whether the group is large enough. Its count and marks are checked
        // in either case, so a shot with a single colourful bubble gives false but still counts 2.
        EXPECT_EQ(board->matchBubbles(c.from.row, c.from.col, BoardRules::kMatchThreshold),
                  c.group.size() >= BoardRules::kMatchThreshold);
        EXPECT_EQ(board->getMatchCount(), static_cast<int>(c.group.size()));
        EXPECT_EQ(marked(board, BoardRules::kMarkInGroup), c.group);
        EXPECT_EQ(marked(board, BoardRules::kMarkIceCake), c.iceCakes);
        board->removeFromParent();
    }
}

TEST_F(BoardSearchTest, WhatNoLongerHangsFromTheAnchorIsCutOff) {
    for (const HangCase& c : kHangCases) {
        SCOPED_TRACE(c.name);
        AnchoredBoard* board = boardOf(c.rows, c.rowOffset);
        board->anchors = c.anchors;
        // Clears the marks before the search, because the cells still unvisited afterwards are
        // taken as cut off.
        board->resetClearStatus();
        board->markDisconnectedBubble();
        Cells cutOff = marked(board, BoardRules::kMarkUnvisited);
        // Empty cells can be unvisited too, but nothing falls from them. They are dropped here to
        // match the table, which lists only bubbles.
        std::erase_if(cutOff, [&](CellIndex cell) {
            return CellCode::isVacant(board->getCellCode(cell.row, cell.col));
        });
        EXPECT_EQ(cutOff, c.cutOff);
        board->removeFromParent();
    }
}

TEST_F(BoardSearchTest, TheShakeReachesTheBubblesWithinItsRings) {
    for (const ShakeCase& c : kShakeCases) {
        SCOPED_TRACE(c.name);
        AnchoredBoard* board = boardOf(c.rows);
        board->shakeBubbles(c.centre.row, c.centre.col, c.rings);
        Cells shaken;
        for (int row = 0; row < board->getRowCount(); ++row) {
            for (int col = 0; col < board->getColumnCount(); ++col) {
                const engine::Sprite* sprite = board->getCellSprite(row, col);
                // A shaken bubble is recognised by the tagged action on its sprite. It is looked
                // up right after the call, before a frame could finish the shake. Cells without a
                // sprite are passed over.
                if (sprite && sprite->getActionByTag(BoardRules::kShakeActionTag))
                    shaken.push_back({row, col});
            }
        }
        EXPECT_EQ(shaken, sorted(c.reached)) << describe(shaken);
        board->removeFromParent();
    }
}

}  // namespace
}  // namespace game::testing
