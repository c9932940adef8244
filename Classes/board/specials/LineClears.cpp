// Line clears: what a flying rocket, a light bubble's row or the hammer's row does to each cell
// it reaches. Bubbles drop into the buckets, fragile bubbles break and rockets fire in turn,
// one cell further every 0.05 s.
#include "board/specials/LineClears.h"

#include <cstdlib>

#include "board/specials/SpecialBoard.h"
#include "board/specials/SpecialEffects.h"
#include "board/specials/SpecialRules.h"
#include "utility/AudioMgr.h"

namespace line_clears {

bool rocketLaunchingFilter(SpecialBoard& board, int row, int col, int dist) {
    if (!board.isInGrid(row, col))
        return false;
    const char code = board.codeAt(row, col);
    switch (CellTraits::of(code).lineClear) {
        case LineClearReaction::Passes:
            return false;
        case LineClearReaction::Breaks:
            board.breakBubble(row, col);
            return true;
        case LineClearReaction::Fires:
            // A rocket fires the same way whether a docking or a line sets it off.
            if (auto fire = SpecialEffects::of(code).touched)
                fire(board, row, col);
            return true;
        case LineClearReaction::Drops:
            board.drop(row, col, static_cast<float>(dist) * SpecialRules::kLineSecondsPerCell);
            board.countFalling(1);
            return true;
    }
    return false;
}

void clearRowFrom(SpecialBoard& board, int row, int col) {
    for (int c = 0; c < board.columnCount(); ++c)
        rocketLaunchingFilter(board, row, c, std::abs(c - col));
    board.playAnimation(SpecialRules::kRowFlashAnimation, board.positionOf(row, board.columnCount() / 2),
                        SpecialRules::kRowFlashZOrder, SpecialRules::kRowFlashSeconds);
    AudioMgr::playBubblelightSound();
}

}  // namespace line_clears
