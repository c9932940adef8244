#pragma once

#include <array>
#include <vector>

#include "engine/core/Geometry.h"

/// A cell of the board: row 0 is the top row, column 0 the left one.
struct CellIndex {
    int row = 0;
    int col = 0;
    constexpr bool operator==(const CellIndex&) const = default;
};

/// Where the cells of the hexagonal grid lie: odd rows are shifted right by one radius,
/// rows are 1.732 radii apart (the game's own factor, not the square root of 3).
class BoardGeometry {
public:
    /// A bubble's radius in board units.
    static constexpr float kBubbleRadius = 36.5f;
    /// Row pitch in radii.
    static constexpr float kRowPitchFactor = 1.732f;
    static constexpr int kNeighbourCount = 6;

    /// The distance between two rows' centre lines.
    static constexpr float rowPitch(float radius) { return kRowPitchFactor * radius; }
    /// The height of a board's content box that holds `rows` rows, a radius above the first
    /// centre line and below the last.
    static constexpr float contentHeight(int rows, float radius) {
        return radius * kRowPitchFactor * static_cast<float>(rows - 1) + 2 * radius;
    }
    /// The centre of a cell in board coordinates, for a board whose content is `contentHeight` high.
    static engine::Vec2 cellCentre(int row, int col, float radius, float contentHeight);
    /// True when a cell lies inside the hexagonal outline that the spin and swing boards cut
    /// from their `rows` × `cols` grid (for 11 × 11 the rows hold 6, 8, 8, 9, 9, 11, 9, 9, 8, 8, 6).
    static constexpr bool insideHexagon(int row, int col, int rows, int cols) {
        const int half = rows / 2;
        const int parity = half % 2;
        const int indent = ((half > row ? half - row : row - half) + parity) / 2;
        const int last = cols - 1 - (indent + parity) / 2;
        return row >= 0 && row < rows && col >= indent && col <= last && col < cols;
    }
    /// The cells a large creature of kind 3 (triangle), 4 (rhombus) or 7 (hexagon) covers when
    /// its level character stands at (row, col), that cell first; nothing for another kind.
    static std::vector<CellIndex> largeCreatureCells(int kind, int row, int col);
    /// The six neighbours in the order every search visits them: upper-left, upper-right,
    /// left, right, lower-left, lower-right. They may lie outside the grid.
    static std::array<CellIndex, kNeighbourCount> neighbours(int row, int col);
};
