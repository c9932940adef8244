// What the shooter does with items and skills: it turns the prepared bubble into the item
// or skill bubble and keeps the replaced colour in the queue, so the extra shot is free.
#include "board/CellCode.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "shooter/Cats.h"
#include "shooter/ShooterConstants.h"
#include "utility/AudioMgr.h"
#include "utility/FunnyNumber.h"

// The count rises by one before the item is loaded, to pay for the shot that will fire it: with 5
// bubbles left the counter shows 6 until that shot takes one off. With none left nothing changes.
void Cats::useBomb() {
    if (remainderCount < 1)
        return;
    addToRemainderCount(1);
    // Must come before the load, which overwrites the tag this colour is read from.
    keepPreparedColourInQueue();
    loadItemBubble(CellCode::kBombItem, CellCode::frameName(CellCode::kBombItem), shooter::kBombStart);
}

void Cats::useFishItem(engine::Vec2 point) {
    if (remainderCount < 1)
        return;
    addToRemainderCount(1);
    keepPreparedColourInQueue();
    // The start is a position among the shooter's children, so the point is read in the shooter's
    // own space, not in world coordinates.
    loadItemBubble(CellCode::kHammerItem, CellCode::frameName(CellCode::kHammerItem),
                   point + shooter::kHammerStartOffset);
}

bool Cats::useCatSkill() {
    return remainderCount >= 1;
}

bool Cats::isGameItem() const {
    // The null test comes first because the tag is read through the pointer. The cast turns the
    // tag back into the char code that was widened through unsigned char when it was stored.
    return !preparedBubble || !CellCode::isColour(static_cast<char>(preparedBubble->getTag()));
}

void Cats::shineLightAtCat() {
    if (preparedBubble) {
        if (engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName(shooter::kGlowFrame)) {
            const engine::Size size = preparedBubble->getContentSize();
            // The glow is a child of the bubble, so it is centred in the bubble's own space and
            // travels with it.
            glow->setPosition(size.width / 2, size.height / 2);
            glow->setScale(shooter::kGlowScale);
            glow->setOpacity(0);
            preparedBubble->addChild(glow, shooter::kGlowZOrder, shooter::kGlowTag);
            glow->runAction(engine::Sequence::create(engine::FadeIn::create(shooter::kGlowFadeInTime),
                                                     engine::FadeOut::create(shooter::kGlowFadeOutTime),
                                                     engine::RemoveSelf::create()));
        }
    }
    AudioMgr::playColorfulSound();
}

void Cats::glowBehindShooter() {
    engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName(shooter::kGlowFrame);
    if (!glow)
        return;
    const engine::Size size = getContentSize();
    glow->setPosition(size.width / 2, size.height / 2);
    glow->setScale(shooter::kRefillGlowScale);
    glow->setOpacity(0);
    // Drops a glow still fading from an earlier refill, so the two do not overlap.
    removeChildByTag(shooter::kGlowTag);
    addChild(glow, shooter::kGlowZOrder, shooter::kGlowTag);
    glow->runAction(engine::Sequence::create(engine::FadeIn::create(shooter::kRefillGlowFirstFadeTime),
                                             engine::FadeOut::create(shooter::kRefillGlowFadeTime),
                                             engine::FadeIn::create(shooter::kRefillGlowFadeTime),
                                             engine::FadeOut::create(shooter::kRefillGlowFadeTime),
                                             engine::RemoveSelf::create()));
}

void Cats::pulseRemainderCount() {
    // A pulse still running is stopped and its scale undone first; otherwise both would change the
    // scale at once.
    remainderNumber->stopActionByTag(shooter::kCounterPulseActionTag);
    remainderNumber->setScale(shooter::kCounterScale);
    // The swell is a multiple of the rest scale: a rest scale of 0.5 and a factor of 1.2, for
    // instance, would give 0.6 before settling at 0.5.
    engine::Action* pulse = engine::Sequence::create(
        engine::ScaleTo::create(shooter::kCounterPulseTime,
                                shooter::kCounterPulseScale * shooter::kCounterScale),
        engine::ScaleTo::create(shooter::kCounterPulseTime, shooter::kCounterScale));
    pulse->setTag(shooter::kCounterPulseActionTag);
    remainderNumber->runAction(pulse);
}

void Cats::addToRemainderCount(int delta) {
    remainderCount += delta;
    remainderNumber->setNumber(remainderCount);
}

void Cats::keepPreparedColourInQueue() {
    // An occupied reserved place is left as it is.
    if (!reservedBubble && preparedBubble)
        createNewBubble(getPreparedBubbleColor());
}

void Cats::loadItemBubble(char code, const std::string& frameName, engine::Vec2 start) {
    if (!preparedBubble)
        return;
    // An earlier move into the launch point would compete with the flight below, which takes the
    // same tag so that the next load can stop it too.
    preparedBubble->stopActionByTag(shooter::kIntoLaunchPointActionTag);
    preparedBubble->setSpriteFrame(frameName);
    preparedBubble->setTag(static_cast<unsigned char>(code));
    preparedBubble->setPosition(start);
    engine::Action* flight = engine::MoveTo::create(shooter::kItemFlyTime, preparedPos);
    flight->setTag(shooter::kIntoLaunchPointActionTag);
    preparedBubble->runAction(flight);
}

bool Cats::loadSkillBubble(char code, const std::string& animation) {
    if (remainderCount < 1)
        return false;
    addToRemainderCount(1);
    keepPreparedColourInQueue();
    if (preparedBubble)
        preparedBubble->removeFromParent();

    preparedBubble = engine::Sprite::create();
    preparedBubble->setPosition(preparedPos);
    // The code travels as the child's tag, which isGameItem reads to tell a skill bubble from a
    // colour.
    addChild(preparedBubble, shooter::kBubbleZOrder, static_cast<unsigned char>(code));
    // Without its animation the skill bubble is still loaded and fires; it is just unseen.
    if (engine::Armature* armature = engine::Armature::create(animation)) {
        preparedBubble->addChild(armature);
        armature->getAnimation()->playWithIndex(0);
    }
    return true;
}
