// Fragile bubbles break when a shot passes close, when a line clear reaches them or when they
// are cut off from the top: each break lets the bubble's family set free what it held, scores
// and empties the cell.
#include "board/BoardRules.h"
#include "board/BubbleClear.h"
#include "board/specials/SpecialEffects.h"
#include "utility/AudioMgr.h"

void BubbleClear::breakBubble(int row, int col) {
    // A break may arrive late (a cut-off bubble waits its turn to fall), when the cell has
    // already been broken or filled by a docking shot: then there is nothing left to break.
    engine::Sprite* node = getCellSprite(row, col);
    if (!node || !isFrangibleBubble(row, col))
        return;
    if (auto release = specialEffectsOf(cellCode[row][col]).released) {
        (this->*release)(row, col);
    } else {
        // The empty bubble holds nothing: its glass goes at once.
        node->removeFromParent();
    }
    createShowScore(cellPosition[row][col], BoardRules::kBreakPoints);
    createBubbleThroughAnimation(row, col);
    vacateCell(row, col);
    if (refillsTopRowWithFish() && row == 0) {
        addCarrierNode(cellPosition[row][col], cellIndex(row, col), BoardRules::kFishRefillSeconds,
                       [this](engine::Node* carrier) { replaceByFish(carrier); });
    }
    AudioMgr::playBubbleBreakSound();
}

void BubbleClear::delayToBreakBubble(engine::Node* node) {
    breakBubble(node->getTag() / columnCount, node->getTag() % columnCount);
}

void BubbleClear::createBubbleThroughAnimation(int row, int col) {
    playBoardAnimation(BoardRules::kBreakAnimation, getCellPosition(row, col),
                       BoardRules::kBreakAnimationZOrder, BoardRules::kBreakAnimationSeconds);
}
