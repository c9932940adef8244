#include "layers/LevelEndCat.h"

#include "engine/armature/Armature.h"
#include "layers/PopupLayout.h"

namespace {

constexpr const char* kAnimation = "success_failure";
const engine::Vec2 kBelowSpot{0, -40};

}  // namespace

void LevelEndCat::add(engine::Node* popFrame, const engine::Node* spot, int movement) {
    engine::Armature* cat = engine::Armature::create(kAnimation);
    if (!cat)
        return;
    cat->setPosition(PopupLayout::positionIn(spot, popFrame) + kBelowSpot);
    popFrame->addChild(cat, kOverFrameZ);
    cat->getAnimation()->playWithIndex(movement);
}
