// The colourful bubble: it joins the group of any colour, and when a clear pops it, it turns
// its neighbours to the shot's colour and bursts in that colour.
#include "board/CellCode.h"
#include "board/specials/GrowIn.h"
#include "board/specials/SpecialBoard.h"
#include "board/specials/SpecialEffects.h"
#include "board/specials/SpecialRules.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "utility/AudioMgr.h"

namespace {

void changeBubbleColorByClearColorful(SpecialBoard& board, int row, int col, float delay) {
    const char shot = board.lastShotCode();
    if (!board.isInGrid(row, col) || !board.isColour(row, col) || board.codeAt(row, col) == shot ||
        !CellCode::isColour(shot))
        return;
    if (engine::Sprite* old = board.nodeAt(row, col)) {
        old->setLocalZOrder(SpecialRules::kRecolouredOldZOrder);
        old->runAction(
            engine::Sequence::create(engine::DelayTime::create(delay), engine::RemoveSelf::create()));
    }
    board.vacate(row, col);
    board.placeBubble(row, col, shot);
    if (engine::Sprite* bubble = board.nodeAt(row, col))
        growIn(bubble, SpecialRules::kRecolourStartScale,
               engine::Sequence::create(engine::DelayTime::create(delay),
                                        engine::ScaleTo::create(SpecialRules::kRecolourGrowSeconds, 1)));
}

// The burst at its carrier node, which it removes; the carrier's tag is the colour slot of the shot.
void playColorfulAnimation(SpecialBoard& board, engine::Node* carrier) {
    const int slot = carrier->getTag();
    if (auto* burst = dynamic_cast<engine::Armature*>(
            board.playAnimation(SpecialRules::kColourfulAnimation, carrier->getPosition(),
                                SpecialRules::kColourfulZOrder, SpecialRules::kColourfulSeconds))) {
        burst->setScale(SpecialRules::kColourfulScale);
        if (slot >= 0 && slot < CellCode::kColourCount)
            burst->getAnimation()->playWithIndex(slot);
    }
    carrier->removeFromParent();
    AudioMgr::playColorfulSound();
}

void recolourAroundColourful(SpecialBoard& board, int row, int col, float delay) {
    for (CellIndex next : BoardGeometry::neighbours(row, col))
        changeBubbleColorByClearColorful(board, next.row, next.col, delay);
    board.addCarrier(board.positionOf(row, col), board.lastShotCode() - CellCode::kFirstColour, delay,
                     [board](engine::Node* carrier) mutable { playColorfulAnimation(board, carrier); });
}

}  // namespace

namespace specials {

const SpecialEffects colourful{.popped = recolourAroundColourful};

}  // namespace specials
