#pragma once

#include <string>

#include "engine/armature/ArmatureData.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"

namespace engine {

/// One bone of an armature: a node posed by the animation, holding the sprite that shows
/// the bone's current frame. Child bones are child nodes, so they follow their parent.
class Bone : public Node {
public:
    /// A bone in its rest pose.
    static Bone* create(const BoneData& data);
    using Node::init;
    bool init(const BoneData& data);

    /// Sets position, rotation, scale and opacity.
    void applyPose(const BonePose& pose);
    /// Shows another sprite frame (logged and kept when unknown); empty shows nothing.
    void setDisplayFrame(const std::string& frameName);
    /// The frame name shown now (empty for none).
    const std::string& getDisplayFrameName() const { return frameName_; }
    /// The sprite that draws the bone.
    Sprite* getDisplay() const { return display_; }

private:
    Sprite* display_ = nullptr;  // a child
    std::string frameName_;
};

}  // namespace engine
