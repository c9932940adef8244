// Light bubbles: a glowing bulb under glass that, once broken, clears its whole row outwards
// from itself a moment later.
#include "board/specials/LineClears.h"
#include "board/specials/SpecialBoard.h"
#include "board/specials/SpecialEffects.h"
#include "board/specials/SpecialRules.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"

namespace {

void initLightBubble(SpecialBoard& board, int row, int col, char code) {
    engine::Sprite* node = board.addNode(row, col, code);
    if (engine::Armature* glow = engine::Armature::create(SpecialRules::kLightBubbleAnimation)) {
        node->addChild(glow);
        glow->getAnimation()->playWithIndex(0);
    }
}

// Clears the row of the light bubble whose node this is, outwards from it.
void lightBubbleTransform(SpecialBoard& board, engine::Node* node) {
    board.releaseConnectionCheck();
    const CellIndex cell = board.cellOf(node->getTag());
    line_clears::clearRowFrom(board, cell.row, cell.col);
}

// The node outlives its cell for the wait; its tag tells the row clear where it stood.
void breakLightBubble(SpecialBoard& board, int row, int col) {
    engine::Sprite* node = board.nodeAt(row, col);
    if (!node)
        return;
    node->setTag(board.cellIndex(row, col));
    board.holdConnectionCheck();
    node->runAction(engine::Sequence::create(engine::DelayTime::create(SpecialRules::kLightWaitSeconds),
                                             engine::CallFuncN::create([board](engine::Node* light) mutable {
                                                 lightBubbleTransform(board, light);
                                             }),
                                             engine::RemoveSelf::create()));
}

}  // namespace

namespace specials {

const SpecialEffects lightBubble{.build = initLightBubble, .released = breakLightBubble};

}  // namespace specials
