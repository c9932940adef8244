/*
 * Answers questions of distance and connection on a BoardGrid, changing nothing but the marks a
 * caller passes in. For a shot, contact tells what it meets, dockPoint and dockStartRow prepare
 * the arguments of freeCell, and nearestFreeCell works out its rows itself. After that, markGroup
 * and markConnected flood the grid from a cell, and cellsMarked and cutOff read the marks back in
 * row order. The floods skip cells already marked, so several calls can build on one array, but a
 * new question needs a cleared one.
 */
#include "board/BoardSearch.h"

#include <algorithm>
#include <cmath>

#include "board/BoardRules.h"
#include "board/CellTraits.h"

namespace {

// Has no range check, so a row outside the grid still gives a usable line; y falls as the row
// number grows.
float rowCentreY(const BoardGrid& grid, int row) {
    return grid.centre(0, 0).y - BoardGeometry::rowPitch(grid.radius) * static_cast<float>(row);
}

}  // namespace

engine::Vec2 BoardSearch::dockPoint(const BoardGrid& grid, engine::Vec2 contact) {
    // Without this limit a contact above row 0 would give dockStartRow a negative quotient.
    contact.y = std::min(contact.y, grid.centre(0, 0).y);
    return contact;
}

int BoardSearch::dockStartRow(const BoardGrid& grid, engine::Vec2 point) {
    // The cast drops the fraction, which gives the row at or just above the point: 1.5 pitches
    // below row 0 gives row 1, and freeCell then looks at rows 1 and 2, the lines on either side.
    return static_cast<int>((grid.centre(0, 0).y - point.y) / BoardGeometry::rowPitch(grid.radius));
}

std::optional<CellIndex> BoardSearch::freeCell(const BoardGrid& grid, int startRow, engine::Vec2 point) {
    const float reach = BoardRules::kDockRadii * grid.radius;
    float best = BoardRules::kDockSearchStartRadii * grid.radius;
    std::optional<CellIndex> chosen;
    // The limit is the grid's capacity and not rowCount, because a shot may settle in the still
    // unused row under the lowest bubble. A start in row 99 searches that row alone.
    const int endRow = std::min(startRow + 2, BoardGrid::kMaxRows);
    for (int row = std::max(startRow, 0); row < endRow; ++row) {
        for (int col = 0; col < grid.columnCount; ++col) {
            const engine::Vec2 centre = grid.centre(row, col);
            if (point.x - centre.x > reach)
                continue;
            // Centres move right with the column, so the first one too far right ends the row,
            // while one too far left is merely skipped.
            if (centre.x - point.x > reach)
                break;
            if (grid.at(row, col) != CellCode::kEmpty)
                continue;
            const float distance = point.distance(centre);
            if (distance <= reach && distance < best) {
                chosen = CellIndex{row, col};
                best = distance;
            }
        }
    }
    return chosen;
}

std::optional<CellIndex> BoardSearch::nearestFreeCell(const BoardGrid& grid, engine::Vec2 point) {
    const float reach = BoardRules::kDockRadii * grid.radius;
    const float pitch = BoardGeometry::rowPitch(grid.radius);
    const float rowsDown = (rowCentreY(grid, 0) - point.y) / pitch;
    // Reach is 2 ÷ 1.732, about 1.15 pitches. A point 3.4 pitches down spans 2.25 to 4.55, so rows
    // 3 and 4 are searched; one exactly 3 pitches down gets rows 2 to 4.
    const int firstRow = std::max(static_cast<int>(std::ceil(rowsDown - reach / pitch)), 0);
    const int lastRow =
        std::min(static_cast<int>(std::floor(rowsDown + reach / pitch)), BoardGrid::kMaxRows - 1);
    float best = BoardRules::kDockSearchStartRadii * grid.radius;
    std::optional<CellIndex> chosen;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = 0; col < grid.columnCount; ++col) {
            if (grid.at(row, col) != CellCode::kEmpty)
                continue;
            const float distance = point.distance(grid.centre(row, col));
            if (distance <= reach && distance < best) {
                chosen = CellIndex{row, col};
                best = distance;
            }
        }
    }
    return chosen;
}

ShotContact BoardSearch::contact(const BoardGrid& grid, engine::Vec2 point) {
    const float pitch = BoardGeometry::rowPitch(grid.radius);
    const float reach = BoardRules::kTouchReachRadii * grid.radius;
    const float stick = BoardRules::kStickRadii * grid.radius;
    // The rows whose centre lines lie within reach of the point, from the one just above it.
    const int nearRow = static_cast<int>((rowCentreY(grid, 0) - point.y) / pitch - 1);
    // Reach here is 2.4 ÷ 1.732, about 1.39 pitches. For a point 2.5 pitches down, nearRow is 1
    // and the range starts as rows 1 to 4; both end rows lie 1.5 pitches away, so each is trimmed
    // and rows 2 and 3 remain.
    int first = std::max(nearRow, 0);
    if (rowCentreY(grid, first) - point.y > reach)
        ++first;
    int last = std::min(nearRow + BoardRules::kTouchExtraRows, grid.rowCount - 1);
    // With no rows in use last is -1, and the loop below does not run.
    if (last >= 0 && point.y - rowCentreY(grid, last) > reach)
        --last;

    ShotContact met;
    for (int row = first; row <= last; ++row) {
        for (int col = 0; col < grid.columnCount; ++col) {
            const engine::Vec2 centre = grid.centre(row, col);
            if (centre.x - point.x > reach)
                break;
            const char code = grid.at(row, col);
            if (point.x - centre.x > reach || CellCode::isVacant(code))
                continue;
            const CellTraits& traits = CellTraits::of(code);
            const float distance = point.distance(centre);
            // This test comes first and has the wider reach, so a frangible bubble is never listed
            // as touched, even within stick distance.
            if (distance < reach && traits.frangible) {
                met.broken.push_back({row, col});
            } else if (distance < stick && traits.magnetic()) {
                met.touched.push_back({row, col});
            }
        }
    }
    return met;
}

int BoardSearch::markGroup(const BoardGrid& grid, CellIndex from, char colour, BoardGrid::Cells& marks) {
    int added = 0;
    std::vector<CellIndex> pending = {from};
    while (!pending.empty()) {
        const CellIndex cell = pending.back();
        pending.pop_back();
        // Neighbours are pushed unchecked, and one cell may be pushed several times. Testing on
        // the way out drops those off the search rows, counts each cell once and makes the loop
        // end.
        if (!grid.inSearch(cell.row, cell.col) || marks[cell.row][cell.col] != BoardRules::kMarkUnvisited)
            continue;
        const char code = grid.at(cell);
        const CellTraits& traits = CellTraits::of(code);
        char& mark = marks[cell.row][cell.col];
        // The starting cell gets the same test, so the code must already be in the grid: a docked
        // bubble joined to two others of its colour returns 3, but a start of another colour that
        // joins no group returns 0.
        if (code == colour || traits.joinsEveryGroup) {
            mark = BoardRules::kMarkInGroup;
            ++added;
            for (CellIndex next : BoardGeometry::neighbours(cell.row, cell.col))
                pending.push_back(next);
        } else {
            // Cells marked here push no neighbours, so the group cannot spread through them.
            mark = traits.thawsBesideGroup ? BoardRules::kMarkIceCake : BoardRules::kMarkVisited;
        }
    }
    return added;
}

// Call it once for each anchor with the same marks; an anchor that an earlier call reached returns
// at once.
void BoardSearch::markConnected(const BoardGrid& grid, CellIndex anchor, BoardGrid::Cells& marks) {
    std::vector<CellIndex> pending = {anchor};
    while (!pending.empty()) {
        const CellIndex cell = pending.back();
        pending.pop_back();
        if (!grid.inSearch(cell.row, cell.col) || marks[cell.row][cell.col] != BoardRules::kMarkUnvisited)
            continue;
        if (CellCode::isVacant(grid.at(cell))) {
            // The flood stops at a vacant place, so a bubble beyond a gap stays unvisited unless
            // another chain leads to it.
            marks[cell.row][cell.col] = BoardRules::kMarkVisited;
            continue;
        }
        marks[cell.row][cell.col] = BoardRules::kMarkInGroup;
        for (CellIndex next : BoardGeometry::neighbours(cell.row, cell.col))
            pending.push_back(next);
    }
}

std::vector<CellIndex> BoardSearch::topRowAnchors(const BoardGrid& grid) {
    std::vector<CellIndex> anchors;
    // Vacant cells are included, which does no harm: markConnected marks such an anchor and goes
    // no further.
    for (int col = 0; col < grid.columnCount; ++col)
        anchors.push_back({grid.rowOffset, col});
    return anchors;
}

std::vector<CellIndex> BoardSearch::cellsMarked(const BoardGrid& grid, const BoardGrid::Cells& marks,
                                                char mark) {
    std::vector<CellIndex> cells;
    for (int row = std::max(grid.rowOffset, 0); row < std::min(grid.rowCount, BoardGrid::kMaxRows); ++row) {
        for (int col = 0; col < grid.columnCount; ++col) {
            if (marks[row][col] == mark)
                cells.push_back({row, col});
        }
    }
    return cells;
}

std::vector<CellIndex> BoardSearch::cutOff(const BoardGrid& grid, const BoardGrid::Cells& marks) {
    std::vector<CellIndex> cells = cellsMarked(grid, marks, BoardRules::kMarkUnvisited);
    // Vacant places that the flood did not come next to are unvisited too, and would otherwise be
    // listed as falling.
    std::erase_if(cells, [&](CellIndex cell) { return CellCode::isVacant(grid.at(cell)); });
    return cells;
}

std::vector<CellIndex> BoardSearch::shakeReach(const BoardGrid& grid, CellIndex centre, int rings) {
    const engine::Vec2 middle = grid.centre(centre);
    const float reach = 2 * grid.radius * static_cast<float>(rings);
    std::vector<CellIndex> cells;
    for (int row = std::max(centre.row - rings, 0); row <= std::min(centre.row + rings, grid.rowCount - 1);
         ++row) {
        for (int col = std::max(centre.col - rings, 0);
             col <= std::min(centre.col + rings, grid.columnCount - 1); ++col) {
            const float distance = grid.centre(row, col).distance(middle);
            // The loops cover a square of rows and columns, and the distance trims it. With one
            // ring around (2, 3), cell (1, 4) is in the square but lies 3 radii away in x against
            // a reach of 2, so it is left out. The test for more than 0 leaves out the centre.
            if (!CellCode::isVacant(grid.at(row, col)) && distance <= reach && distance > 0)
                cells.push_back({row, col});
        }
    }
    return cells;
}
