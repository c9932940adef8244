#pragma once

#include <string>
#include <vector>

#include "board/BoardGeometry.h"

/// The grid a level is drawn on: a classic board's rows of `columns` cells, or the
/// hexagonal outline cut from a spin or swing board's square grid.
struct BoardShape {
    bool hexagon = false;
    int columns = 0;  ///< cells per row (the side of the square on a hexagon board)
    int rows = 0;     ///< rows the grid holds (the grid's capacity on a classic board)

    /// True when the cell is part of the board.
    bool contains(int row, int col) const;
    /// The cell a left-right mirror puts `col` of `row` on.
    int mirrored(int row, int col) const;
};

/// One level as drawn: the numbers of its header and its rows of cell characters, as the
/// level file holds them (rows may be shorter or longer than the board).
struct LevelDrawing {
    /// What the header numbers are, by position after the level number.
    enum Number { kBubbles = 0, kColumns = 1, kColours = 2 };

    std::vector<int> header;
    std::vector<std::string> rows;

    bool operator==(const LevelDrawing&) const = default;

    /// A header number, or the value the board starts with when the file leaves it out.
    int number(Number which, bool hexagon) const;
    /// Sets a header number; the ones before it that were left out are written with their
    /// start values.
    void setNumber(Number which, int value, bool hexagon);
    /// The grid the board kind cuts for this level's size.
    BoardShape shape(bool hexagon) const;

    /// The character at a cell ('0' where the rows leave it out).
    char at(int row, int col) const;
    /// Writes a cell, growing the rows to reach it; false when nothing changed.
    bool set(int row, int col, char code);

    /// Paints a cell of the board; false outside it or when it already held `code`.
    bool paint(const BoardShape& shape, CellIndex cell, char code);
    /// Paints every cell of a row of the board; false when nothing changed.
    bool fillRow(const BoardShape& shape, int row, char code);
    /// Mirrors the board left to right, keeping each large creature's cells together.
    bool mirror(const BoardShape& shape);

    /// The rows as the level file should hold them: each as wide as the board, the rows of a
    /// hexagon board all there, a classic board's empty rows at the bottom left out.
    std::vector<std::string> rowsToWrite(const BoardShape& shape) const;
};
