/*
 * Turns row and column numbers into positions and groups of cells on a grid whose odd rows sit one
 * radius further right. The functions take that shift from the row's parity and test no bounds, so
 * a caller must check the cells it gets back.
 */
#include "board/BoardGeometry.h"

#include "board/CellTraits.h"

engine::Vec2 BoardGeometry::cellCentre(int row, int col, float radius, float contentHeight) {
    const float shift = static_cast<float>(row % 2) * radius;
    // Row 0 lies at the top because y falls as rows grow: with radius 36.5, cell (1, 0) is at x =
    // 73 and 63.218 below row 0.
    return {shift + radius + 2 * radius * static_cast<float>(col),
            contentHeight - radius - rowPitch(radius) * static_cast<float>(row)};
}

std::array<CellIndex, BoardGeometry::kNeighbourCount> BoardGeometry::neighbours(int row, int col) {
    // Cell (2, 3) has (1, 2) and (1, 3) above it, but (3, 3) has (2, 3) and (2, 4).
    const int odd = row % 2;
    return {{{row - 1, col + odd - 1},
             {row - 1, col + odd},
             {row, col - 1},
             {row, col + 1},
             {row + 1, col + odd - 1},
             {row + 1, col + odd}}};
}

std::vector<CellIndex> BoardGeometry::largeCreatureCells(int kind, int row, int col) {
    const int odd = row % 2;
    switch (kind) {
        case CellTraits::kTriangleKind:  // this cell and the two below it
            return {{row, col}, {row + 1, col + odd - 1}, {row + 1, col + odd}};
        case CellTraits::kRhombusKind:  // and the one two rows down
            return {{row, col}, {row + 1, col + odd - 1}, {row + 1, col + odd}, {row + 2, col}};
        case CellTraits::kHexagonKind:  // this one and the one to its right, three below, two two rows down
            return {{row, col},           {row, col + 1},           {row + 1, col + odd - 1},
                    {row + 1, col + odd}, {row + 1, col + odd + 1}, {row + 2, col},
                    {row + 2, col + 1}};
        default:
            return {};
    }
}
