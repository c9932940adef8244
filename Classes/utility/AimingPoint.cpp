#include "utility/AimingPoint.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Log.h"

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
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        engine::log("Invalid spriteFrameName: %s", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}
