#pragma once

#include <optional>
#include <vector>

#include "board/BoardGrid.h"

/// What a flying bubble at one point of its path meets.
struct ShotContact {
    /// Frangible bubbles within touch reach: the shot breaks them and flies on.
    std::vector<CellIndex> broken;
    /// Magnetic bubbles within stick distance: the shot docks against them.
    std::vector<CellIndex> touched;
};

/// Where a shot that touched the board settles: the point it docks from (the contact, or
/// where the board's rule holds it) and the free cell it takes; no cell: it bursts there.
struct DockChoice {
    engine::Vec2 point;
    std::optional<CellIndex> cell;
};

/// The board's searches on a plain grid, with no sprites and no scene: where a shot docks,
/// what it touches on its way, the group it joins, what still hangs from the anchor and what
/// the shake reaches. The board, the aiming line and the level bot all ask these, so a rule
/// lives here once. Points are in board coordinates; cells are visited in the neighbour order
/// of BoardGeometry. Marks are those of BoardRules.
class BoardSearch {
public:
    /// The point a docking search starts from: the contact point, held down to row 0's
    /// centre line when it lies above it.
    static engine::Vec2 dockPoint(const BoardGrid& grid, engine::Vec2 contact);
    /// The row of the docking search for a (held) contact point.
    static int dockStartRow(const BoardGrid& grid, engine::Vec2 point);
    /// The free cell ("0") nearest `point` within two radii in `startRow` or the row below
    /// (never past the grid's last row). Ties keep the first found: the upper row, then the
    /// left cell. Nothing when no free cell is near.
    static std::optional<CellIndex> freeCell(const BoardGrid& grid, int startRow, engine::Vec2 point);
    /// The free cell ("0") nearest `point` within two radii, in whichever rows lie that close:
    /// the docking of a board that turns, which a shot may meet from any side. Ties keep the
    /// first found: the upper row, then the left cell. Nothing when no free cell is near.
    static std::optional<CellIndex> nearestFreeCell(const BoardGrid& grid, engine::Vec2 point);

    /// What a flying bubble centred on `point` meets, in the rows near it, row by row and left
    /// to right.
    static ShotContact contact(const BoardGrid& grid, engine::Vec2 point);

    /// Marks the group of `colour` that a bubble at `from` belongs to: cells of that code and
    /// colourful bubbles, joined through each other, in the rows a search visits. Cells next
    /// to the group are marked visited, or ice cake when they thaw beside it. `marks` hold the
    /// search so far (all unvisited for a new one); returns the cells added to the group.
    static int markGroup(const BoardGrid& grid, CellIndex from, char colour, BoardGrid::Cells& marks);
    /// Marks every cell that hangs from `anchor` through cells that hold something, in the
    /// rows a search visits, and the empty places next to them. `marks` as for markGroup.
    static void markConnected(const BoardGrid& grid, CellIndex anchor, BoardGrid::Cells& marks);
    /// The anchor of the classic board: every cell of the top row on screen.
    static std::vector<CellIndex> topRowAnchors(const BoardGrid& grid);
    /// The cells of the rows a search visits that carry `mark`, row by row, left to right.
    static std::vector<CellIndex> cellsMarked(const BoardGrid& grid, const BoardGrid::Cells& marks,
                                              char mark);
    /// The cells holding something that a connection search did not reach: what falls, in the
    /// order it falls.
    static std::vector<CellIndex> cutOff(const BoardGrid& grid, const BoardGrid::Cells& marks);

    /// The cells holding something that the shake around `centre` reaches: within `rings`
    /// cells of it along rows and columns and within `rings` bubble diameters of its centre,
    /// the centre itself left out.
    static std::vector<CellIndex> shakeReach(const BoardGrid& grid, CellIndex centre, int rings);
};
