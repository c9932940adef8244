#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/Bone.h"
#include "engine/core/Assert.h"
#include "engine/core/Node.h"

namespace engine {

/// A node that draws a loaded skeletal animation: one Bone node per bone, posed by its
/// ArmatureAnimation every frame while the armature runs (paused with the node).
class Armature : public Node {
public:
    /// An armature of a loaded animation in its rest pose; nothing (logged) when no animation
    /// of that name is loaded.
    static Armature* create(const std::string& name);
    using Node::init;
    bool init(const std::string& name);

    /// The player of its movements.
    ArmatureAnimation* getAnimation() const { return animation_.get(); }
    /// The bone of this name, or nullptr.
    Bone* getBone(const std::string& name) const;
    /// The bone at an index of the animation's bone list.
    Bone* getBoneAt(int index) const {
        PAWPOP_ASSERT(index >= 0 && index < static_cast<int>(bones_.size()), "no bone at this index");
        return bones_[static_cast<std::size_t>(index)];
    }
    /// The animation data it shows.
    const ArmatureData& getArmatureData() const { return *data_; }

    void update(float dt) override;
    /// What the bones show now, in the parent's space: an armature has no content box of
    /// its own, so hit tests (a button drawn as an armature) use its pictures.
    Rect getBoundingBox() const override;

    Armature();
    ~Armature() override;

private:
    std::shared_ptr<const ArmatureData> data_;
    std::vector<Bone*> bones_;  // children of this node or of their parent bones
    std::unique_ptr<ArmatureAnimation> animation_;
};

}  // namespace engine
