#pragma once

#include <array>

#include "board/BoardGeometry.h"
#include "board/CellCode.h"
#include "engine/core/Geometry.h"

/// A board's cells as its searches read them: the codes, the rows in use, the first row on
/// screen and where the cells lie. It refers to codes it does not own (the board's own, or a
/// copy a caller edits to foresee a shot), which must outlive it.
struct BoardGrid {
    /// Grid capacity.
    static constexpr int kMaxRows = 100;
    static constexpr int kMaxColumns = 15;
    /// A code, or a search mark, for every cell of the grid.
    using Cells = std::array<std::array<char, kMaxColumns>, kMaxRows>;

    const Cells* codes = nullptr;
    /// Rows in use (the lowest row holding a cell, plus one) and columns per row.
    int rowCount = 0;
    int columnCount = 0;
    /// The first row on screen: searches start there, and rows above it never take part.
    int rowOffset = 0;
    /// A bubble's radius and the content height of the board, which place the cells.
    float radius = BoardGeometry::kBubbleRadius;
    float contentHeight = 0;

    /// True for a cell of the grid's rows and the board's columns.
    constexpr bool inGrid(int row, int col) const {
        return row >= 0 && row < kMaxRows && col >= 0 && col < columnCount;
    }
    /// True for a cell of the rows a search visits (`rowOffset` … `rowCount` − 1).
    constexpr bool inSearch(int row, int col) const {
        return row >= rowOffset && row < rowCount && col >= 0 && col < columnCount;
    }
    /// The code of a cell; the outside value off the grid.
    char at(int row, int col) const {
        return inGrid(row, col) ? (*codes)[row][col] : CellCode::kOutsideBoard;
    }
    char at(CellIndex cell) const { return at(cell.row, cell.col); }
    /// The centre of a cell in board coordinates.
    engine::Vec2 centre(int row, int col) const {
        return BoardGeometry::cellCentre(row, col, radius, contentHeight);
    }
    engine::Vec2 centre(CellIndex cell) const { return centre(cell.row, cell.col); }
};
