// Line clears: what a flying rocket, a light bubble's row or the hammer's row does to each cell
// it reaches. Bubbles drop into the buckets, fragile bubbles break and rockets fire in turn,
// one cell further every 0.05 s.
#include <cstdlib>

#include "board/BubbleClear.h"
#include "board/specials/SpecialEffects.h"
#include "board/specials/SpecialRules.h"
#include "utility/AudioMgr.h"

bool BubbleClear::rocketLaunchingFilter(int row, int col, int dist) {
    if (!isInGrid(row, col))
        return false;
    const char code = cellCode[row][col];
    switch (CellTraits::of(code).lineClear) {
        case LineClearReaction::Passes:
            return false;
        case LineClearReaction::Breaks:
            breakBubble(row, col);
            return true;
        case LineClearReaction::Fires:
            // A rocket fires the same way whether a docking or a line sets it off.
            if (auto fire = specialEffectsOf(code).touched)
                (this->*fire)(row, col);
            return true;
        case LineClearReaction::Drops:
            dropBubble(row, col, static_cast<float>(dist) * SpecialRules::kLineSecondsPerCell);
            *getFallNum() += 1;
            return true;
    }
    return false;
}

void BubbleClear::clearRowFrom(int row, int col) {
    for (int c = 0; c < columnCount; ++c)
        rocketLaunchingFilter(row, c, std::abs(c - col));
    playBoardAnimation(SpecialRules::kRowFlashAnimation, getCellPosition(row, columnCount / 2),
                       SpecialRules::kRowFlashZOrder, SpecialRules::kRowFlashSeconds);
    AudioMgr::playBubblelightSound();
}
