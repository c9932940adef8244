#pragma once

#include "board/BubbleClear.h"

/// What the spin and swing boards share: a square, odd-sized grid cut to a hexagonal
/// outline, a content box fitted to its rows, no scrolling, all rows counted as on
/// screen, shines that stay upright while the board turns, and one anchor cell that
/// everything hangs from: the level is won once nothing but the anchor hangs on.
class HexagonBoard : public BubbleClear {
public:
    /// Reads bubbles, size (made odd; rows and columns both take it) and colours.
    void initMapData() override;
    /// Cells outside the outline are not part of the board.
    void setDefaultVal() override;
    /// Sizes the box to the rows and marks the hexagonal outline; no top frame.
    void initContent() override;
    /// Builds the level's cells; a level whose anchor is missing or covered by another cell is
    /// refused with one line, and its board stays empty.
    void loadXMLData() override;
    /// Every row counts as on screen.
    void refreshRowOffset() override;
    /// The board never scrolls; the round ends at once.
    void relocatePosition(float dt) override;
    /// The base per-frame work, then keeps the colour bubbles' shines upright.
    void update(float dt) override;
    /// The one search of the connection check starts from the anchor cell.
    std::vector<CellIndex> connectionAnchors(const BoardGrid& grid) const override;
    /// Nothing but the anchor hangs on: the target counts the anchor freed and the level is
    /// won; otherwise an empty shooter asks for more bubbles. A board that never had its anchor
    /// is never won.
    void specialWinOrLose() override;
    /// True while a cell the connection check found hanging holds something besides the anchor.
    bool hasRemainderBubbles() override;
    /// The shot docks in the free cell nearest its contact, whatever side of the turned board
    /// it met.
    DockChoice chooseDock(const BoardGrid& grid, engine::Vec2 contact) const override;

    /// The cell everything hangs from, and the code that stands there.
    virtual CellIndex anchorCell() const = 0;
    virtual char anchorCode() const = 0;
    /// True when the board kind fixes where its level must put the anchor (the spin board's
    /// middle cell) rather than taking it where the level puts it (the spider).
    virtual bool anchorCellIsFixed() const = 0;

protected:
    /// Side of the square grid when the level does not give it.
    static constexpr int kStartSize = 11;

    /// Tells the level target the anchor is free (the spinning animal, the spider).
    virtual void countAnchorFreed() = 0;

private:
    /// Takes every cell the level built off the board, leaving the empty outline.
    void emptyTheBoard();
    /// True when the level's text puts the anchor where it belongs (anywhere, for a kind
    /// that takes it where the level puts it).
    bool anchorIsWritten() const;

    bool anchorFreed = false;   // the win is reported once
    bool anchorPlaced = false;  // the level stood on its anchor
};
