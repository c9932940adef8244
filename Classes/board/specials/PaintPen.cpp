// The paint pen: while the player drags it over the board, the row of the colour bubble
// under its tip lights up; let go over one, and every colour bubble of that row takes its
// colour, spreading outwards from the pen.
#include <cstdlib>

#include "board/BoardRules.h"
#include "board/BubbleClear.h"
#include "board/specials/GrowIn.h"
#include "board/specials/SpecialRules.h"
#include "engine/actions/Actions.h"
#include "utility/AudioMgr.h"

// Among the colour bubbles within reach of the tip, the lowest row wins, and in a row the
// leftmost.
bool BubbleClear::underPen(engine::Vec2 worldPoint) {
    // The cell centres are in the board's own coordinates, so the tip must be converted before any
    // distance is measured.
    const engine::Vec2 tip = convertToNodeSpace(worldPoint);
    const float reach = SpecialRules::kPenReach;
    // Going from the last row upwards, the centres' y rises: rows still below the reach are
    // skipped, and the first one above it ends the search.
    for (int row = rowCount - 1; row >= 0; --row) {
        const float y = cellPosition[row][0].y;
        if (y < tip.y - reach)
            continue;
        if (y > tip.y + reach)
            break;
        for (int col = 0; col < columnCount; ++col) {
            const engine::Vec2 centre = cellPosition[row][col];
            if (centre.x < tip.x - reach)
                continue;
            if (centre.x > tip.x + reach)
                break;
            // The row and column tests only bound a square. A centre 0.8 of the reach away both
            // across and up passes them, but lies about 1.13 reaches off and is refused here.
            if (centre.distance(tip) > reach || !isColorfulBubble(row, col) || !cellSprite[row][col])
                continue;
            const int cell = cellIndex(row, col);
            if (cell != penCell) {
                // The old row is restored before the new one is lit. If both cells share a row,
                // `paintLine` would otherwise save the additive blend as the normal one.
                if (penCell >= 0)
                    paintLine(penCell / columnCount, penCell % columnCount, true);
                penCell = cell;
                paintLine(row, col, false);
            }
            return true;
        }
    }
    liftPen();
    return false;
}

// A `penCell` of -1 means that no row is lit, so lifting the pen twice does nothing more.
void BubbleClear::liftPen() {
    if (penCell >= 0)
        paintLine(penCell / columnCount, penCell % columnCount, true);
    penCell = -1;
}

// One blend mode, taken from the picked bubble, is saved for the whole row, so a restore must
// follow the lighting of that same row.
void BubbleClear::paintLine(int row, int col, bool restore) {
    if (!restore) {
        if (engine::Sprite* picked = getCellSprite(row, col))
            savedBlendFunc = picked->getBlendMode();
    }
    for (int c = 0; c < columnCount; ++c) {
        engine::Sprite* sprite = cellSprite[row][c];
        if (sprite && isColorfulBubble(row, c))
            sprite->setBlendMode(restore ? savedBlendFunc : engine::BlendMode::Additive);
    }
}

// Works on the cell that `underPen` last remembered and does nothing if there is none.
void BubbleClear::paintBubble() {
    if (penCell < 0)
        return;
    const int row = penCell / columnCount;
    const int col = penCell % columnCount;
    penCell = -1;
    // The old sprites stay in view while they wait to shrink, so they get their normal blend back
    // before they are replaced.
    paintLine(row, col, true);
    const char paint = cellCode[row][col];
    if (!CellCode::isColour(paint))
        return;
    for (int c = 0; c < columnCount; ++c) {
        if (c == col || !isColorfulBubble(row, c))
            continue;
        // With the pen in column 4, columns 3 and 5 wait one step and column 7 waits three.
        const float wait = static_cast<float>(std::abs(c - col)) * SpecialRules::kPaintSecondsPerColumn;
        if (engine::Sprite* old = cellSprite[row][c]) {
            old->runAction(engine::Sequence::create(
                engine::DelayTime::create(wait),
                engine::ScaleTo::create(SpecialRules::kPaintShrinkSeconds, SpecialRules::kPaintShrinkScale),
                engine::RemoveSelf::create()));
        }
        // The whole row has its new codes when the loop ends; only the shrinking and growing
        // spread outwards.
        vacateCell(row, c);
        initBubbles(row, c, paint);
        if (engine::Sprite* painted = cellSprite[row][c])
            growIn(painted, SpecialRules::kPaintStartScale,
                   engine::Sequence::create(engine::DelayTime::create(wait),
                                            engine::ScaleTo::create(SpecialRules::kPaintGrowSeconds,
                                                                    SpecialRules::kPaintGrowScale),
                                            engine::ScaleTo::create(SpecialRules::kPaintSettleSeconds, 1)));
        AudioMgr::playEggSound();
    }
}
