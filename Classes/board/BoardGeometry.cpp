/*
 * Places cells and lists their neighbours from the row's parity, and keeps no state.
 */
#include "board/BoardGeometry.h"

engine::Vec2 BoardGeometry::cellCentre(int row, int col, float radius, float contentHeight) {
    const float shift = static_cast<float>(row % 2) * radius;
    return {shift + radius + 2 * radius * static_cast<float>(col),
            contentHeight - radius - rowPitch(radius) * static_cast<float>(row)};
}

std::array<CellIndex, BoardGeometry::kNeighbourCount> BoardGeometry::neighbours(int row, int col) {
    // With odd 0, cell (2, 3) touches columns 2 and 3 above and below; with odd 1, cell (3, 3)
    // touches 3 and 4.
    const int odd = row % 2;
    return {{{row - 1, col + odd - 1},
             {row - 1, col + odd},
             {row, col - 1},
             {row, col + 1},
             {row + 1, col + odd - 1},
             {row + 1, col + odd}}};
}
