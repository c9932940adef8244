// Light bubbles: a glowing bulb under glass that, once broken, clears its whole row outwards
// from itself a moment later.
#include <algorithm>

#include "board/BubbleClear.h"
#include "board/specials/SpecialRules.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"

void BubbleClear::initLightBubble(int row, int col, char code) {
    engine::Sprite* node = addCellNode(row, col, code);
    if (engine::Armature* glow = engine::Armature::create(SpecialRules::kLightBubbleAnimation)) {
        node->addChild(glow);
        glow->getAnimation()->playWithIndex(0);
    }
}

// The node outlives its cell for the wait; its tag tells the row clear where it stood.
void BubbleClear::breakLightBubble(int row, int col) {
    engine::Sprite* node = getCellSprite(row, col);
    if (!node)
        return;
    node->setTag(cellIndex(row, col));
    ++pendingLineClears;
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(SpecialRules::kLightWaitSeconds),
        engine::CallFuncN::create([this](engine::Node* light) { lightBubbleTransform(light); }),
        engine::RemoveSelf::create()));
}

void BubbleClear::lightBubbleTransform(engine::Node* node) {
    pendingLineClears = std::max(pendingLineClears - 1, 0);
    clearRowFrom(node->getTag() / columnCount, node->getTag() % columnCount);
}
