// The colourful bubble: it joins the group of any colour, and when a clear pops it, it turns
// its neighbours to the shot's colour and bursts in that colour.
#include "board/BoardRules.h"
#include "board/BubbleClear.h"
#include "board/specials/GrowIn.h"
#include "board/specials/SpecialRules.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "utility/AudioMgr.h"

// Turns a popped colourful bubble's effect into cell changes and one burst, both driven by
// `lastShotCode`. Each neighbour is handed to `changeBubbleColorByClearColorful`, which gives the
// cell its new code at once and leaves only the pictures to wait for `delay`. The burst waits on a
// carrier node whose tag holds the shot's colour slot, so `playColorfulAnimation` needs no other
// state when it runs.
void BubbleClear::recolourAroundColourful(int row, int col, float delay) {
    for (CellIndex next : BoardGeometry::neighbours(row, col))
        changeBubbleColorByClearColorful(next.row, next.col, delay);
    addCarrierNode(cellPosition[row][col], lastShotCode - CellCode::kFirstColour, delay,
                   [this](engine::Node* carrier) { playColorfulAnimation(carrier); });
}

void BubbleClear::changeBubbleColorByClearColorful(int row, int col, float delay) {
    // The grid test comes first because a neighbour of an edge cell can lie outside the arrays
    // read after it. A neighbour already in the shot's colour keeps its sprite.
    if (!isInGrid(row, col) || !isColorfulBubble(row, col) || cellCode[row][col] == lastShotCode ||
        !CellCode::isColour(lastShotCode))
        return;
    // The old sprite is picked up before the cell is refilled, since `cellSprite` then holds its
    // successor.
    if (engine::Sprite* old = cellSprite[row][col]) {
        old->setLocalZOrder(SpecialRules::kRecolouredOldZOrder);
        old->runAction(
            engine::Sequence::create(engine::DelayTime::create(delay), engine::RemoveSelf::create()));
    }
    vacateCell(row, col);
    initBubbles(row, col, lastShotCode);
    if (engine::Sprite* bubble = cellSprite[row][col])
        growIn(bubble, SpecialRules::kRecolourStartScale,
               engine::Sequence::create(engine::DelayTime::create(delay),
                                        engine::ScaleTo::create(SpecialRules::kRecolourGrowSeconds, 1)));
}

// The carrier's tag is the colour slot of the shot.
void BubbleClear::playColorfulAnimation(engine::Node* node) {
    const int slot = node->getTag();
    if (auto* burst = dynamic_cast<engine::Armature*>(
            playBoardAnimation(SpecialRules::kColourfulAnimation, node->getPosition(),
                               SpecialRules::kColourfulZOrder, SpecialRules::kColourfulSeconds))) {
        burst->setScale(SpecialRules::kColourfulScale);
        // A shot that is no colour gives a slot outside the range, and the burst then plays no
        // colour movement.
        if (slot >= 0 && slot < CellCode::kColourCount)
            burst->getAnimation()->playWithIndex(slot);
    }
    node->removeFromParent();
    AudioMgr::playColorfulSound();
}
