#include "targets/TargetPicture.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/core/Sprite.h"
#include "targets/CreatureAnimations.h"
#include "targets/TaskLayout.h"

namespace {

/// A creature's figure in the picture: its animation, how large and where.
struct Figure {
    const char* animation;
    float size;  ///< the larger side of its still, in design units
    engine::Vec2 at;
};

/// The figures of the creature pictures 1 … 5 (none for the others).
std::vector<Figure> figuresOf(int number) {
    switch (number) {
        case 1:
            return {{creature_animations::kRabbit, 70, {0, 0}}};
        case 2:
            return {{creature_animations::kRhombus, 70, {0, 0}}};
        case 3:
            return {{creature_animations::kTriangle, 66, {0, 0}}};
        case 4:  // any animal: the creature behind, the rabbit and the other in front
            return {{creature_animations::kRhombus, 42, {4, 16}},
                    {creature_animations::kTriangle, 40, {20, -10}},
                    {creature_animations::kRabbit, 48, {-16, -6}}};
        case task_layout::kMonsterPicture:
            return {{creature_animations::kHexagon, 72, {0, 0}}};
        default:
            return {};
    }
}

/// The still of an animation's first frame, scaled to `size` and centred on `at`; nullptr when
/// the animation is not loaded.
engine::Armature* still(const Figure& figure) {
    if (!engine::ArmatureDataManager::getInstance()->getArmatureData(figure.animation))
        return nullptr;  // asked quietly: the picture stands in
    engine::Armature* armature = engine::Armature::create(figure.animation);
    if (!armature)
        return nullptr;
    if (armature->getAnimation()->getMovementCount() > 0) {
        armature->getAnimation()->playWithIndex(0);
        armature->getAnimation()->stop();
    }
    const engine::Rect box = armature->getBoundingBox();
    const float longest = std::max(box.size.width, box.size.height);
    const float scale = longest > 0 ? figure.size / longest : 1;
    armature->setScale(scale);
    armature->setPosition(figure.at - engine::Vec2{box.getMidX(), box.getMidY()} * scale);
    return armature;
}

engine::Sprite* pictureFrame(int number) {
    char name[32];
    std::snprintf(name, sizeof name, task_layout::kTargetPictureFormat, number);
    return engine::Sprite::createWithSpriteFrameName(name);
}

}  // namespace

namespace target_picture {

engine::Sprite* create(int number) {
    const std::vector<Figure> figures = figuresOf(number);
    if (figures.empty())
        return pictureFrame(number);
    // The figures hang from an empty sprite that stands where the picture would.
    engine::Sprite* holder = engine::Sprite::create();
    for (const Figure& figure : figures) {
        engine::Armature* figureStill = still(figure);
        if (!figureStill)
            return pictureFrame(number);
        holder->addChild(figureStill);
    }
    return holder;
}

}  // namespace target_picture
