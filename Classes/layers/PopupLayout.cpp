/*
 * Builds a popup's node tree from a layout file, hangs it under the popup and answers lookups by
 * node name. A load has to succeed before the rest is of use: until then `find` logs and returns
 * nullptr, and `play` does nothing. `loadSmall` is `load` with another scale, followed by a new
 * anchor and pin.
 */
#include "layers/PopupLayout.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/CSLoader.h"

bool PopupLayout::load(engine::Node* popup, const std::string& layoutFile, float scale) {
    file = layoutFile;
    root = engine::CSLoader::createNode(file);
    if (!root) {
        engine::log("PopupLayout: %s could not be built; the popup is not shown", file.c_str());
        return false;
    }
    root->setAnchorPoint({0.5f, 0.5f});
    root->pinToVisibleArea({0.5f, 0.5f});
    root->setScale(scale);
    popup->addChild(root);

    // A layout without a timeline still counts as loaded, so callers test `getTimeline` before
    // they use it.
    timeline = engine::CSLoader::createTimeline(file);
    if (timeline)
        root->runAction(timeline);
    return true;
}

bool PopupLayout::loadSmall(engine::Node* popup, const std::string& layoutFile) {
    constexpr float kHeightShare = 0.8f;
    constexpr float kCornerX = 0.05f, kCornerY = 0.1f;
    // At a visible height of 1600 the height scale is 1600 / 1280 = 1.25, and the root gets 1.25 *
    // 0.8 = 1.0.
    if (!load(popup, layoutFile, heightScale() * kHeightShare))
        return false;
    root->setAnchorPoint({0, 0});
    root->pinToVisibleArea({kCornerX, kCornerY});
    return true;
}

engine::Node* PopupLayout::find(const std::string& name) const {
    engine::Node* node = root ? root->findDescendantByName(name) : nullptr;
    if (!node)
        engine::log("PopupLayout: %s has no node \"%s\"", file.c_str(), name.c_str());
    return node;
}

void PopupLayout::play(const std::string& animation) const {
    if (timeline)
        timeline->play(animation, false);
}

engine::Vec2 PopupLayout::positionIn(const engine::Node* node, const engine::Node* space) {
    if (!node || !space)
        return {};
    const engine::Node* parent = node->getParent();
    // A node's position is given in its parent's space, so the parent converts it; without a
    // parent it is taken as a world point already.
    const engine::Vec2 world =
        parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    return space->convertToNodeSpace(world);
}

float PopupLayout::heightScale() {
    return engine::Director::getInstance()->getVisibleSize().height / engine::Director::kDesignHeight;
}
