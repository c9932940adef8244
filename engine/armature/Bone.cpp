/*
 * Builds a bone as a node with one sprite child. init makes that sprite before it calls applyPose
 * and setDisplayFrame, because the latter changes it. Both methods may be called again later for a
 * new pose or frame.
 */
#include "engine/armature/Bone.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/SpriteFrameCache.h"

namespace engine {

Bone* Bone::create(const BoneData& data) {
    return createAndInit<Bone>(data);
}

bool Bone::init(const BoneData& data) {
    if (!Node::init())
        return false;
    setName(data.name);
    setLocalZOrder(data.z);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    display_ = Sprite::create();
    display_->setAnchorPoint(data.anchor);
    addChild(display_);
    applyPose(data.rest);
    setDisplayFrame(data.frame);
    return true;
}

void Bone::applyPose(const BonePose& pose) {
    setPosition(pose.x, pose.y);
    setRotation(pose.rotation);
    setScale(pose.scaleX, pose.scaleY);
    // lround returns long, hence the long bounds; 254.6 becomes 255, and 300 is cut to 255 before
    // the narrowing cast, which would otherwise wrap it to 44.
    setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(pose.opacity), 0L, 255L)));
}

void Bone::setDisplayFrame(const std::string& frameName) {
    if (frameName == frameName_)
        return;
    if (frameName.empty()) {
        frameName_.clear();
        display_->setVisible(false);
        return;
    }
    SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(frameName);
    if (!frame)
        return;
    frameName_ = frameName;
    display_->setSpriteFrame(frame);
    display_->setVisible(true);
}

}  // namespace engine
