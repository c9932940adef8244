/*
 * Throws bubbles by hand, with no launcher to steer, so aiming stays with the base class and the
 * release rule is firesAboveLaunchPoint. The body animation drives the prepared bubble: its frame
 * events reach onFrameEvent, which scales the bubble in time with the idle movement.
 */
#include "shooter/CatPink.h"

#include "board/CellCode.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "shooter/ShooterConstants.h"
#include "utility/AudioMgr.h"

namespace {

// The top middle of the picture is the anchor, so the prop hangs down from the reserved place.
constexpr engine::Vec2 kPropAnchor{0.5f, 1.0f};

}  // namespace

CatPink* CatPink::create() {
    return engine::createAndInit<CatPink>();
}

void CatPink::initCatAnimation() {
    addCatArmature(shooter::kPinkBodyAnimation, preparedPos);
    if (catArmature) {
        catArmature->getAnimation()->setFrameEventCallback(
            [this](const std::string& eventName) { onFrameEvent(eventName); });
    }
}

void CatPink::initOthers() {
    paceRatio = shooter::kPinkPaceRatio;
    propSprite = engine::Sprite::createWithSpriteFrameName(shooter::kPinkPropFrame);
    if (!propSprite)
        return;
    propSprite->setAnchorPoint(kPropAnchor);
    propSprite->setPosition(reservedPos);
    addChild(propSprite);
}

void CatPink::shootEffect() {
    playShotMovement(shooter::kPinkShootAnimationTime);
}

void CatPink::playNormalAnimation(float) {
    playIdleMovement();
}

void CatPink::onFrameEvent(const std::string& eventName) {
    float scale = 0;
    if (eventName == shooter::kBreathInEvent)
        scale = shooter::kBreathInScale;
    else if (eventName == shooter::kBreathOutEvent)
        scale = shooter::kBreathOutScale;
    else
        return;
    if (!preparedBubble)
        return;
    // A breath still running is stopped first, or two scalings would pull the bubble towards
    // different sizes. The shared tag also lets exchangeBubble end the breath when the bubble
    // leaves the launch point.
    preparedBubble->stopActionByTag(shooter::kBreathingActionTag);
    engine::Action* breath = engine::ScaleTo::create(shooter::kBreathTime, scale);
    breath->setTag(shooter::kBreathingActionTag);
    preparedBubble->runAction(breath);
}

bool CatPink::useCatSkill() {
    if (!loadSkillBubble(CellCode::kPinkSkill, shooter::kPinkSkillBubbleAnimation))
        return false;
    AudioMgr::energySound();
    return true;
}

bool CatPink::touchToShoot(engine::Touch* touch, bool busy) {
    return firesAboveLaunchPoint(touch, busy);
}

void CatPink::playShootSound() {
    AudioMgr::playThrowBubbleSound();
}
