/*
 * Builds aiming-line dots through the engine's createAndInit; a frame name is first looked up in
 * the shared cache, so the null check in createWithSpriteFrame covers both frame routes.
 */
#include "utility/AimingPoint.h"

#include "engine/assets/SpriteFrameCache.h"

AimingPoint* AimingPoint::create() {
    return engine::createAndInit<AimingPoint>();
}

AimingPoint* AimingPoint::create(const std::string& filename) {
    return engine::createAndInit<AimingPoint>(filename);
}

AimingPoint* AimingPoint::createWithSpriteFrame(engine::SpriteFrame* frame) {
    if (!frame)
        return nullptr;
    return engine::createAndInit<AimingPoint>(frame);
}

AimingPoint* AimingPoint::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(engine::SpriteFrameCache::getInstance()->findSpriteFrame(name));
}
