/*
 * Turns layout text into a node tree or a timeline. The file versions read the text and pass it to
 * the FromData versions, which parse it anew on each call. A tree and a timeline made from one
 * file therefore share no data: they meet only through node names, when the timeline starts on the
 * root. Unreadable or malformed input gives null.
 */
#include "engine/ui/CSLoader.h"

#include <memory>

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

Node* makeSprite(const LayoutNodeData& data) {
    Sprite* sprite = nullptr;
    // A frame name takes precedence: when both are given, the picture is not tried even if the
    // frame cannot be found.
    if (!data.frame.empty()) {
        sprite = Sprite::createWithSpriteFrameName(data.frame);
    } else if (!data.picture.empty()) {
        sprite = Sprite::create(data.picture);
    }
    return sprite ? sprite : Sprite::create();
}

Node* makeNode(const LayoutNodeData& data) {
    Node* node = nullptr;
    // Each LayoutNodeType needs a case here, because node starts as null and is used right after
    // the switch.
    switch (data.type) {
        case LayoutNodeType::Node:
            node = Node::create();
            break;
        case LayoutNodeType::Sprite:
            node = makeSprite(data);
            break;
        case LayoutNodeType::Panel: {
            Panel* panel = Panel::create();
            panel->setContentSize(data.size);
            if (data.color)
                panel->setBackgroundColor(*data.color);
            node = panel;
            break;
        }
        case LayoutNodeType::ScrollView: {
            ScrollView* scroll = ScrollView::create();
            scroll->setContentSize(data.size);
            // The scroll view raises this to at least its own size, so a layout with no inner size
            // gets an inner container that just fills the view.
            scroll->setInnerContainerSize(data.innerSize);
            node = scroll;
            break;
        }
    }
    node->setName(data.name);
    node->setPosition(data.position);
    if (data.anchor)
        node->setAnchorPoint(*data.anchor);
    node->setScale(data.scaleX, data.scaleY);
    node->setRotation(data.rotation);
    node->setOpacity(data.opacity);
    node->setVisible(data.visible);
    // Children also get their tag through addChild below, but the root is not added to anything
    // here and has it only from this call.
    node->setTag(data.tag);
    // Plain nodes and sprites fade their children with them; a panel's opacity is its fill's.
    const bool groups = data.type == LayoutNodeType::Node || data.type == LayoutNodeType::Sprite;
    node->setCascadeOpacityEnabled(groups);
    node->setCascadeColorEnabled(groups);
    // Depth-first, and bounded because the parser refuses nodes nested deeper than kMaxDepth.
    for (const LayoutNodeData& child : data.children)
        node->addChild(makeNode(child), child.z, child.tag);
    return node;
}

}  // namespace

Node* CSLoader::createNodeFromData(const std::string& file, const std::string& text) {
    auto layout = LayoutData::parse(file, text);
    if (!layout)
        return nullptr;
    Node* root = makeNode(layout->root);
    // The layout's size replaces the width and height the root node was read with.
    root->setContentSize(layout->size);
    return root;
}

ActionTimeline* CSLoader::createTimelineFromData(const std::string& file, const std::string& text) {
    auto layout = LayoutData::parse(file, text);
    // The parsed data moves into shared storage that the timeline holds, as its bound tracks point
    // into it.
    return layout ? ActionTimeline::create(std::make_shared<const LayoutData>(std::move(*layout))) : nullptr;
}

Node* CSLoader::createNode(const std::string& file) {
    auto text = FileUtils::getInstance()->getStringFromFile(file);
    return text ? createNodeFromData(file, *text) : nullptr;
}

ActionTimeline* CSLoader::createTimeline(const std::string& file) {
    auto text = FileUtils::getInstance()->getStringFromFile(file);
    return text ? createTimelineFromData(file, *text) : nullptr;
}

}  // namespace engine
