// The paint pen: while the player drags it over the board, the row of the colour bubble
// under its tip lights up; let go over one, and every colour bubble of that row takes its
// colour, spreading outwards from the pen.
#include "board/specials/PaintPen.h"

#include <cstdlib>

#include "board/CellCode.h"
#include "board/specials/GrowIn.h"
#include "board/specials/SpecialBoard.h"
#include "board/specials/SpecialRules.h"
#include "engine/actions/Actions.h"
#include "utility/AudioMgr.h"

// Among the colour bubbles within reach of the tip, the lowest row wins, and in a row the
// leftmost.
bool PaintPen::underPen(SpecialBoard board, engine::Vec2 worldPoint) {
    const engine::Vec2 tip = board.toBoard(worldPoint);
    const float reach = SpecialRules::kPenReach;
    // Rows with a higher number lie lower, so y grows as the loop counts down: rows still below
    // the reach are skipped, and the first one above it ends the search.
    for (int row = board.rowCount() - 1; row >= 0; --row) {
        const float y = board.positionOf(row, 0).y;
        if (y < tip.y - reach)
            continue;
        if (y > tip.y + reach)
            break;
        for (int col = 0; col < board.columnCount(); ++col) {
            const engine::Vec2 centre = board.positionOf(row, col);
            if (centre.x < tip.x - reach)
                continue;
            if (centre.x > tip.x + reach)
                break;
            // The tests on y and x only bound a square; the distance rounds it off. With a reach
            // of 50, a centre 40 across and 40 up is about 56.6 away and is refused.
            if (centre.distance(tip) > reach || !board.isColour(row, col) || !board.nodeAt(row, col))
                continue;
            const int cell = board.cellIndex(row, col);
            if (cell != penCell) {
                // The old row gets its blend back before the new one is lit. Sliding along one
                // row, the next bubble is already additive, and paintLine would otherwise save
                // that as the look to restore.
                if (penCell >= 0) {
                    const CellIndex lit = board.cellOf(penCell);
                    paintLine(board, lit.row, lit.col, true);
                }
                penCell = cell;
                paintLine(board, row, col, false);
            }
            return true;
        }
    }
    liftPen(board);
    return false;
}

void PaintPen::liftPen(SpecialBoard board) {
    if (penCell >= 0) {
        const CellIndex lit = board.cellOf(penCell);
        paintLine(board, lit.row, lit.col, true);
    }
    penCell = -1;
}

void PaintPen::paintLine(SpecialBoard& board, int row, int col, bool restore) {
    if (!restore) {
        // One blend mode stands for the whole row, read from the picked bubble before the loop
        // below changes it.
        if (engine::Sprite* picked = board.nodeAt(row, col))
            savedBlendFunc = picked->getBlendMode();
    }
    for (int c = 0; c < board.columnCount(); ++c) {
        engine::Sprite* sprite = board.nodeAt(row, c);
        if (sprite && board.isColour(row, c))
            sprite->setBlendMode(restore ? savedBlendFunc : engine::BlendMode::Additive);
    }
}

void PaintPen::paintBubble(SpecialBoard board) {
    if (penCell < 0)
        return;
    const CellIndex under = board.cellOf(penCell);
    const int row = under.row;
    const int col = under.col;
    // The pen is cleared before the colour is checked, so even when nothing is painted no row
    // stays lit or remembered.
    penCell = -1;
    paintLine(board, row, col, true);
    const char paint = board.codeAt(row, col);
    if (!CellCode::isColour(paint))
        return;
    for (int c = 0; c < board.columnCount(); ++c) {
        if (c == col || !board.isColour(row, c))
            continue;
        // A bubble three columns from the pen waits 3 × 0.12 = 0.36 s, on either side.
        const float wait = static_cast<float>(std::abs(c - col)) * SpecialRules::kPaintSecondsPerColumn;
        if (engine::Sprite* old = board.nodeAt(row, c)) {
            // Vacating the cell does not take the old sprite off the board, so it has to remove
            // itself once it has shrunk.
            old->runAction(engine::Sequence::create(
                engine::DelayTime::create(wait),
                engine::ScaleTo::create(SpecialRules::kPaintShrinkSeconds, SpecialRules::kPaintShrinkScale),
                engine::RemoveSelf::create()));
        }
        // The grid holds the new colour at once; only the pictures wait. The new sprite starts at
        // a hundredth of its size and grows after the same wait, while the old one shrinks.
        board.vacate(row, c);
        board.placeBubble(row, c, paint);
        if (engine::Sprite* painted = board.nodeAt(row, c))
            growIn(painted, SpecialRules::kPaintStartScale,
                   engine::Sequence::create(engine::DelayTime::create(wait),
                                            engine::ScaleTo::create(SpecialRules::kPaintGrowSeconds,
                                                                    SpecialRules::kPaintGrowScale),
                                            engine::ScaleTo::create(SpecialRules::kPaintSettleSeconds, 1)));
        AudioMgr::playEggSound();
    }
}
