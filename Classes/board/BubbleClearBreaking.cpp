// Fragile bubbles break when a shot passes close, when a line clear reaches them or when they
// are cut off from the top: each break frees what the bubble held, scores and empties the cell.
#include "board/BoardRules.h"
#include "board/BubbleClear.h"
#include "utility/AudioMgr.h"

void BubbleClear::breakBubble(int row, int col) {
    // A break may arrive late (a cut-off bubble waits its turn to fall), when the cell has
    // already been broken or filled by a docking shot: then there is nothing left to break.
    engine::Sprite* node = getCellSprite(row, col);
    if (!node || !isFrangibleBubble(row, col))
        return;
    switch (cellCode[row][col]) {
        case CellCode::kClock:
            gotClock(row, col);
            break;
        case CellCode::kPeas:
            gotPeas(row, col);
            break;
        case CellCode::kMonster1:
            gotMonster1(row, col);
            break;
        case CellCode::kFish:
            gotFish(row, col);
            break;
        default:
            // The empty bubble; light bubbles and rockets break the same way until their
            // own effects are built.
            node->removeFromParent();
            break;
    }
    createShowScore(cellPosition[row][col], BoardRules::kBreakPoints);
    createBubbleThroughAnimation(row, col);
    cellSprite[row][col] = nullptr;
    cellCode[row][col] = CellCode::kEmpty;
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
