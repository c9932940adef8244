#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

class SpecialBoard;

/// The paint pen over a board: while the player drags it, the row of the colour bubble under
/// its tip lights up; let go over one, and every colour bubble of that row takes its colour,
/// spreading outwards from the pen. The board keeps one and hands it itself.
class PaintPen {
public:
    /// Follows the pen's tip (world coordinates): highlights the row of the colour bubble
    /// under it and gives the previous row back its look; true when it is over one.
    bool underPen(SpecialBoard board, engine::Vec2 worldPoint);
    /// Paints every colour bubble of the pen's row in the colour under the pen.
    void paintBubble(SpecialBoard board);
    /// The pen leaves the board without painting: its row gets its look back.
    void liftPen(SpecialBoard board);
    /// The cell under the pen (row × columns + column), or −1.
    int getPenCell() const { return penCell; }

private:
    /// Highlights the colour bubbles of a row, or (`restore`) gives them back their blend.
    void paintLine(SpecialBoard& board, int row, int col, bool restore);

    int penCell = -1;
    engine::BlendMode savedBlendFunc = engine::BlendMode::Normal;
};
