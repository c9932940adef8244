#include "engine/armature/Armature.h"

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

}  // namespace engine
