// Where the special bubbles join a shot: the board's hooks. The flow of docking, clearing and
// falling calls each of these at its place; the effects a cell's code registers in the cell
// list (board/specials/) answer them, through the board's narrow view, SpecialBoard.
#include "board/BoardRules.h"
#include "board/BubbleClear.h"
#include "board/specials/SpecialBoard.h"
#include "board/specials/SpecialEffects.h"
#include "utility/AudioMgr.h"

void BubbleClear::initSpecialBubble(int row, int col, char code) {
    // A character no family builds leaves the cell empty.
    if (auto build = SpecialEffects::of(code).build) {
        SpecialBoard view(*this);
        build(view, row, col, code);
    }
}

float BubbleClear::bubbleTransform(int row, int col) {
    SpecialBoard view(*this);
    if (auto touched = SpecialEffects::of(getCellCode(row, col)).touched)
        return touched(view, row, col);
    return 0;
}

void BubbleClear::breakBubble(int row, int col) {
    // A break may arrive late (a cut-off bubble waits its turn to fall), when the cell has
    // already been broken or filled by a docking shot: then there is nothing left to break.
    engine::Sprite* node = getCellSprite(row, col);
    if (!node || !isFrangibleBubble(row, col))
        return;
    if (auto release = SpecialEffects::of(cellCode[row][col]).released) {
        SpecialBoard view(*this);
        release(view, row, col);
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

void BubbleClear::popSpecial(int row, int col, float delay) {
    if (auto popped = SpecialEffects::of(getCellCode(row, col)).popped) {
        SpecialBoard view(*this);
        popped(view, row, col, delay);
    }
}

void BubbleClear::thawBubble(int row, int col, float delay) {
    if (auto thawed = SpecialEffects::of(getCellCode(row, col)).thawed) {
        SpecialBoard view(*this);
        thawed(view, row, col, delay);
    }
}

void BubbleClear::cutLoose(int row, int col, float delay) {
    if (auto cut = SpecialEffects::of(getCellCode(row, col)).cutLoose) {
        SpecialBoard view(*this);
        cut(view, row, col, delay);
    }
}

void BubbleClear::afterShot(int row, int col) {
    if (auto after = SpecialEffects::of(getCellCode(row, col)).afterShot) {
        SpecialBoard view(*this);
        after(view, row, col);
    }
}

float BubbleClear::specialShot(char code, engine::Vec2 point) {
    if (auto shot = SpecialEffects::of(code).shot) {
        SpecialBoard view(*this);
        return shot(view, point);
    }
    return 0;
}

bool BubbleClear::underPen(engine::Vec2 worldPoint) {
    return pen.underPen(SpecialBoard(*this), worldPoint);
}

void BubbleClear::paintBubble() {
    pen.paintBubble(SpecialBoard(*this));
}

void BubbleClear::liftPen() {
    pen.liftPen(SpecialBoard(*this));
}
