// The shooter's touch rules: aiming, the swap button, and whether a release fires.
#include <algorithm>
#include <cmath>

#include "engine/armature/Armature.h"
#include "engine/input/Touch.h"
#include "shooter/Cats.h"
#include "shooter/ShooterConstants.h"

namespace {

bool onButton(const engine::Armature* button, engine::Vec2 point) {
    return button && button->getBoundingBox().containsPoint(point);
}

}  // namespace

engine::Vec2 Cats::touchInShooterSpace(const engine::Touch* touch) const {
    return convertToNodeSpace(touch->getLocation()) - preparedPos;
}

float Cats::calculateAimingAngle(engine::Touch* touch) {
    const engine::Vec2 point = touchInShooterSpace(touch);
    if (point.y < 0) {
        showAimingFlag = false;
        return aimingDirection;
    }
    showAimingFlag = true;
    aimingDirection =
        std::clamp(degreesOf(point), shooter::kMinAimingDirection, shooter::kMaxAimingDirection);
    return aimingDirection;
}

bool Cats::onTouchBegan(engine::Touch* touch) {
    if (remainderCount < 1)
        return false;
    if (onButton(exchangeArmature, convertToNodeSpace(touch->getLocation())))
        exchangeTouched = true;
    else
        calculateAimingAngle(touch);
    return true;
}

void Cats::onTouchMoved(engine::Touch* touch) {
    calculateAimingAngle(touch);
}

std::vector<engine::Vec2> Cats::touchPathToAim(float degrees) const {
    const engine::Vec2 launch = getPreparedBubbleWorldVec();
    const engine::Vec2 towards = directionOf(degrees);
    return {launch + towards * shooter::kScriptedAimStart, launch + towards * shooter::kScriptedAimEnd};
}

engine::Vec2 Cats::directionOf(float degrees) {
    const float radians = degrees / shooter::kDegreesPerRadian;
    return {std::cos(radians), std::sin(radians)};
}

float Cats::degreesOf(engine::Vec2 v) {
    return std::atan2(v.y, v.x) * shooter::kDegreesPerRadian;
}

bool Cats::firesAboveLaunchPoint(engine::Touch* touch, bool busy) {
    if (!Cats::touchToShoot(touch, busy) || busy)
        return false;
    // A point above the launch point always lies within the upper half turn, the only
    // directions these cats throw in.
    return touchInShooterSpace(touch).y > 0;
}

bool Cats::touchToShoot(engine::Touch* touch, bool) {
    if (exchangeTouched && onButton(exchangeArmature, convertToNodeSpace(touch->getLocation())))
        exchangeBubble();
    exchangeTouched = false;
    // After a swap the shooter is not ready, so a tap on the swap button never also shoots.
    return bubbleReady;
}
