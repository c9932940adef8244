/*
 * Steers a cannon from the touches the base class turns into an aiming direction. A taken touch
 * sets cannonTouched, moves count only while it is set, and either way of ending the touch clears
 * it. The barrel's rotation always comes from aimingDirection, so turnCannon has to run after the
 * base class has updated that value.
 */
#include "shooter/CatPurple.h"

#include "board/CellCode.h"
#include "engine/actions/Actions.h"
#include "shooter/ShooterConstants.h"
#include "utility/AudioMgr.h"

namespace {

constexpr int kRecoilActionTag = 1;

}  // namespace

CatPurple* CatPurple::create() {
    return engine::createAndInit<CatPurple>();
}

void CatPurple::initCatAnimation() {
    addCatArmature(shooter::kPurpleBodyAnimation, reservedPos);
}

void CatPurple::initOthers() {
    paceRatio = shooter::kPurplePaceRatio;
    // Without their pictures the cannon still turns and fires, unseen.
    cannon = engine::Sprite::createWithSpriteFrameNameOrEmpty(shooter::kCannonFrame);
    cannon->setAnchorPoint(shooter::kCannonAnchor);
    cannon->setScale(shooter::kCannonScale);
    cannon->setPosition(preparedPos);
    addChild(cannon, shooter::kCannonZOrder);
    cannonBase = engine::Sprite::createWithSpriteFrameNameOrEmpty(shooter::kCannonBaseFrame);
    cannonBase->setAnchorPoint(shooter::kCannonBaseAnchor);
    cannonBase->setPosition(preparedPos);
    addChild(cannonBase, shooter::kCannonBaseZOrder);
    cannonTouched = false;
}

void CatPurple::turnCannon() {
    // Aiming directions grow counter-clockwise while rotation grows clockwise, hence the
    // subtraction: with a start direction of 90, an aim of 60 turns the barrel 30 degrees to the
    // right.
    cannon->setRotation(shooter::kStartAimingDirection - aimingDirection);
}

void CatPurple::shootEffect() {
    // Back along the barrel and forward again; the barrel points along the shot.
    cannon->stopActionByTag(kRecoilActionTag);
    // A recoil cut short leaves the barrel off its place, so it is put back before the next kick
    // starts.
    cannon->setPosition(preparedPos);
    // The kick is the shot's unit vector reversed: an aim of 90 gives (0, 1), so the barrel moves
    // straight down by kCannonRecoil.
    const engine::Vec2 kick = directionOf(aimingDirection) * -shooter::kCannonRecoil;
    engine::Action* recoil = engine::Sequence::create(
        engine::EaseSineOut::create(engine::MoveTo::create(shooter::kCannonRecoilTime, preparedPos + kick)),
        engine::EaseSineInOut::create(engine::MoveTo::create(shooter::kCannonReturnTime, preparedPos)));
    recoil->setTag(kRecoilActionTag);
    cannon->runAction(recoil);
    playShotMovement(shooter::kTossAnimationTime);
}

bool CatPurple::useCatSkill() {
    return loadSkillBubble(CellCode::kPurpleSkill, shooter::kPurpleSkillBubbleAnimation);
}

bool CatPurple::onTouchBegan(engine::Touch* touch) {
    if (!Cats::onTouchBegan(touch))
        return false;
    cannonTouched = true;
    turnCannon();
    return true;
}

void CatPurple::onTouchMoved(engine::Touch* touch) {
    if (!cannonTouched)
        return;
    Cats::onTouchMoved(touch);
    turnCannon();
}

void CatPurple::onTouchEnded(engine::Touch*) {
    cannonTouched = false;
}

bool CatPurple::touchToShoot(engine::Touch* touch, bool busy) {
    // Cleared before the decision, because the touch is over whether or not the release fires.
    cannonTouched = false;
    return firesAboveLaunchPoint(touch, busy);
}

void CatPurple::playShootSound() {
    AudioMgr::playThrowBubbleSound();
}
