#pragma once

#include "board/BubbleClear.h"

/// What the spin and swing boards share: a square, odd-sized grid cut to a hexagonal
/// outline, a content box fitted to its rows, no scrolling, all rows counted as on
/// screen, and shines that stay upright while the board turns.
class HexagonBoard : public BubbleClear {
public:
    /// Reads bubbles, size (made odd; rows and columns both take it) and colours.
    void initMapData() override;
    /// Cells outside the outline are not part of the board.
    void setDefaultVal() override;
    /// Sizes the box to the rows and marks the hexagonal outline; no top frame.
    void initContent() override;
    /// Every row counts as on screen.
    void refreshRowOffset() override;
    /// The board never scrolls; the round ends at once.
    void relocatePosition(float dt) override;
    /// The base per-frame work, then keeps the colour bubbles' shines upright.
    void update(float dt) override;

protected:
    /// Side of the square grid when the level does not give it.
    static constexpr int kStartSize = 11;
};
