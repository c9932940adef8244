/*
 * Builds a tree of Bone nodes from shared animation data and lets an ArmatureAnimation pose it.
 * init looks the data up by name, creates the bones and then their player; after that the
 * scheduled update passes the time steps on to the player. bones_ keeps the order of the data's
 * bone list, so an index found in the data also finds the node.
 */
#include "engine/armature/Armature.h"

#include <algorithm>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/core/Log.h"

namespace engine {

Armature::Armature() {
    setAnchorPoint({0.5f, 0.5f});
}

Armature::~Armature() = default;

Armature* Armature::create(const std::string& name) {
    return createAndInit<Armature>(name);
}

bool Armature::init(const std::string& name) {
    if (!Node::init())
        return false;
    data_ = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!data_) {
        log("Armature: no animation named %s is loaded", name.c_str());
        return false;
    }
    setName(name);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    // The data lists parents before children, so bones_ already holds the parent when a child asks
    // for it. Parent 0 means bones_[0]; a negative parent hangs the bone on the armature itself.
    for (const BoneData& boneData : data_->bones) {
        Bone* bone = Bone::create(boneData);
        Node* parent = boneData.parent < 0 ? static_cast<Node*>(this)
                                           : bones_[static_cast<std::size_t>(boneData.parent)];
        parent->addChild(bone);
        bones_.push_back(bone);
    }
    animation_ = std::make_unique<ArmatureAnimation>(this, data_);
    scheduleUpdate();
    return true;
}

Bone* Armature::getBone(const std::string& name) const {
    const int index = data_->boneIndex(name);
    return index < 0 ? nullptr : getBoneAt(index);
}

void Armature::update(float dt) {
    RefPtr<Armature> keepAlive(this);  // a callback may remove the armature
    animation_->update(dt);
}

Rect Armature::getBoundingBox() const {
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    const AffineTransform toParent = getNodeToParentTransform();
    for (const Bone* bone : bones_) {
        const Sprite* display = bone->getDisplay();
        if (!display || !display->getSpriteFrame() || !display->isVisible())
            continue;
        // The display's box in the armature's space: up through its bones to this node.
        AffineTransform toArmature = display->getNodeToParentTransform();
        // Puts one more ancestor's transform on the left per pass, so a point goes through the
        // display's own transform first and that of the outermost bone last.
        for (const Node* n = display->getParent(); n && n != this; n = n->getParent())
            toArmature = n->getNodeToParentTransform() * toArmature;
        const Size size = display->getContentSize();
        const Rect box = (toParent * toArmature).applyToRect({0, 0, size.width, size.height});
        // The first box sets the limits outright; merging it with the initial zeros would stretch
        // the result to the parent's origin.
        if (!any) {
            minX = box.getMinX();
            minY = box.getMinY();
            maxX = box.getMaxX();
            maxY = box.getMaxY();
            any = true;
            continue;
        }
        minX = std::min(minX, box.getMinX());
        minY = std::min(minY, box.getMinY());
        maxX = std::max(maxX, box.getMaxX());
        maxY = std::max(maxY, box.getMaxY());
    }
    if (!any)
        return Node::getBoundingBox();
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
