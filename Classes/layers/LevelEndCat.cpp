/*
 * Places the level-end cat in a popup's frame and tells the caller where its ribbon is.
 */
#include "layers/LevelEndCat.h"

#include "engine/armature/Armature.h"
#include "layers/PopupLayout.h"

namespace {

constexpr const char* kAnimation = "success_failure";
const engine::Vec2 kBelowSpot{0, -40};
// The middle of the ribbon's band, from the animation's origin.
const engine::Vec2 kRibbonBand{0, -75};

}  // namespace

engine::Vec2 LevelEndCat::add(engine::Node* popFrame, const engine::Node* spot, int movement) {
    const engine::Vec2 origin = PopupLayout::positionIn(spot, popFrame) + kBelowSpot;
    if (engine::Armature* cat = engine::Armature::create(kAnimation)) {
        cat->setPosition(origin);
        popFrame->addChild(cat, kOverFrameZ);
        cat->getAnimation()->playWithIndex(movement);
    }
    // A spot at (100, 200) puts the cat at (100, 160) and returns (100, 85), with or without a
    // cat.
    return origin + kRibbonBand;
}
