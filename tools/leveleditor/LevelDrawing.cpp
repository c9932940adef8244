/*
 * Keeps a level as a header that may be short and rows of characters that may be ragged, and reads
 * both as if they were complete: a missing number gets the board's start value, a missing cell is
 * empty. The header's column count gives the BoardShape, and that shape decides which cells the
 * edits may touch. Painting, row filling and mirroring all write through set, which reports
 * whether anything changed so that callers can drop edits without effect. rowsToWrite evens out
 * the rows only when the level is written, so an untouched drawing keeps the rows it was read
 * with.
 */
#include "tools/leveleditor/LevelDrawing.h"

#include <algorithm>

#include "board/BubbleClear.h"
#include "board/CellCode.h"
#include "board/CellTraits.h"

namespace {

// What the boards start from when the header leaves a number out.
constexpr int kHexagonStartSize = 11;

int startValue(LevelDrawing::Number which, bool hexagon) {
    switch (which) {
        case LevelDrawing::kBubbles:
            return BubbleClear::kStartTotalBubbles;
        case LevelDrawing::kColumns:
            return hexagon ? kHexagonStartSize : BubbleClear::kStartColumnCount;
        case LevelDrawing::kColours:
            break;
    }
    return BubbleClear::kStartColourCount;
}

// How many cells to the right of its anchor a large creature reaches in its top row: a
// mirrored hexagon monster's anchor moves left by that much.
int topRowReach(char code) {
    return code == CellCode::kMonster7 ? 1 : 0;
}

}  // namespace

bool BoardShape::contains(int row, int col) const {
    if (row < 0 || col < 0 || row >= rows || col >= columns)
        return false;
    return !hexagon || BoardGeometry::insideHexagon(row, col, rows, columns);
}

// Mirrors within the row's own span of board cells, since a hexagon's rows start and end at
// different columns. In a row whose cells run from 3 to 7, column 4 lands on 3 + 7 - 4 = 6.
int BoardShape::mirrored(int row, int col) const {
    if (!hexagon)
        return columns - 1 - col;
    int first = 0;
    while (first < columns && !contains(row, first))
        ++first;
    int last = columns - 1;
    while (last >= 0 && !contains(row, last))
        --last;
    return first + last - col;
}

int LevelDrawing::number(Number which, bool hexagon) const {
    const auto index = static_cast<std::size_t>(which);
    return index < header.size() ? header[index] : startValue(which, hexagon);
}

// The header is positional, so a number can't be stored without the ones before it. Setting the
// colours in an empty header first adds the start bubbles, columns and colours, then overwrites
// the last.
void LevelDrawing::setNumber(Number which, int value, bool hexagon) {
    const auto index = static_cast<std::size_t>(which);
    while (header.size() <= index)
        header.push_back(startValue(static_cast<Number>(header.size()), hexagon));
    header[index] = value;
}

BoardShape LevelDrawing::shape(bool hexagon) const {
    BoardShape shape;
    shape.hexagon = hexagon;
    // The clamp keeps a header of 0 or of a huge number from giving a grid without cells or one
    // wider than the boards hold.
    int columns = std::clamp(number(kColumns, hexagon), 1, BubbleClear::kMaxColumns);
    if (hexagon) {
        // As the spin and swing boards read it: made odd, at most the widest odd size.
        if (columns % 2 == 0)
            columns = columns + 1 > BubbleClear::kMaxColumns ? columns - 1 : columns + 1;
        shape.rows = columns;
    } else {
        shape.rows = BubbleClear::kMaxRows;
    }
    shape.columns = columns;
    return shape;
}

char LevelDrawing::at(int row, int col) const {
    if (row < 0 || col < 0 || row >= static_cast<int>(rows.size()))
        return CellCode::kEmpty;
    const std::string& text = rows[static_cast<std::size_t>(row)];
    return col < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(col)] : CellCode::kEmpty;
}

// Neither index may be negative; paint makes sure of that through contains. Writing an empty cell
// beyond the end of a row changes nothing, because at already reads it as empty, so the rows don't
// grow.
bool LevelDrawing::set(int row, int col, char code) {
    if (at(row, col) == code)
        return false;
    if (rows.size() <= static_cast<std::size_t>(row))
        rows.resize(static_cast<std::size_t>(row) + 1);
    std::string& text = rows[static_cast<std::size_t>(row)];
    if (text.size() <= static_cast<std::size_t>(col))
        text.resize(static_cast<std::size_t>(col) + 1, CellCode::kEmpty);
    text[static_cast<std::size_t>(col)] = code;
    return true;
}

bool LevelDrawing::paint(const BoardShape& shape, CellIndex cell, char code) {
    return shape.contains(cell.row, cell.col) && set(cell.row, cell.col, code);
}

bool LevelDrawing::fillRow(const BoardShape& shape, int row, char code) {
    bool changed = false;
    // paint stands to the left of the || so that it still runs for the remaining columns once one
    // cell has changed.
    for (int col = 0; col < shape.columns; ++col)
        changed = paint(shape, {row, col}, code) || changed;
    return changed;
}

bool LevelDrawing::mirror(const BoardShape& shape) {
    // The board's cells are blanked in a copy first, while the second pass reads from this
    // drawing; in place, a cell already moved would be read again. Characters outside the board
    // stay where they are.
    LevelDrawing mirroredDrawing = *this;
    const int lastRow = std::min(static_cast<int>(rows.size()), shape.rows);
    for (int row = 0; row < lastRow; ++row) {
        for (int col = 0; col < shape.columns; ++col) {
            if (shape.contains(row, col))
                mirroredDrawing.set(row, col, CellCode::kEmpty);
        }
    }
    for (int row = 0; row < lastRow; ++row) {
        for (int col = 0; col < shape.columns; ++col) {
            const char code = at(row, col);
            if (!shape.contains(row, col) || code == CellCode::kEmpty)
                continue;
            // The anchor is the left cell of a creature's top row, so its mirror image must start
            // further left. On 11 classic columns a kMonster7 at column 3 covers 3 and 4, which
            // mirror to 7 and 6, so its anchor goes to 10 - 3 - 1 = 6. An anchor that would leave
            // the board is dropped.
            const int target = shape.mirrored(row, col) - topRowReach(code);
            if (shape.contains(row, target))
                mirroredDrawing.set(row, target, code);
        }
    }
    if (mirroredDrawing == *this)
        return false;
    *this = std::move(mirroredDrawing);
    return true;
}

std::vector<std::string> LevelDrawing::rowsToWrite(const BoardShape& shape) const {
    // Rows are padded but not cut, so characters beyond the board's width survive a save.
    std::vector<std::string> written = rows;
    if (shape.hexagon && static_cast<int>(written.size()) < shape.rows)
        written.resize(static_cast<std::size_t>(shape.rows));
    for (std::string& row : written) {
        if (static_cast<int>(row.size()) < shape.columns)
            row.resize(static_cast<std::size_t>(shape.columns), CellCode::kEmpty);
    }
    if (!shape.hexagon) {
        // Stops at one row, so an entirely empty classic level still writes a row.
        while (written.size() > 1 && written.back().find_first_not_of(CellCode::kEmpty) == std::string::npos)
            written.pop_back();
    }
    return written;
}
