/*
 * Runs a shooter that launches its bubble from a slingshot. A touch that grabs the pouch or the
 * bubble lets later moves drag both, and a long enough pull arms the shot and sets its pace.
 * touchToShoot decides whether the release fires; either way letGo ends the grab and starts the
 * pouch's way back. The elastic is drawn from the current places of points fixed to the slingshot
 * and the pouch, so it must be refreshed whenever the pouch moves.
 */
#include "shooter/CatCerulean.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "utility/AudioMgr.h"

namespace {

constexpr const char* kElasticKey = "refreshElasticPosition";

/// A node's origin in `space`'s coordinates, through world space.
engine::Vec2 originIn(const engine::Node* space, const engine::Node* point) {
    // A position is given in the parent's space, so the parent has to convert it; a point without
    // a parent cannot be used here.
    return space->convertToNodeSpace(point->getParent()->convertToWorldSpace(point->getPosition()));
}

}  // namespace

CatCerulean* CatCerulean::create() {
    return engine::createAndInit<CatCerulean>();
}

void CatCerulean::initCatAnimation() {
    addCatArmature(shooter::kCeruleanBodyAnimation, reservedPos);
}

engine::Sprite* CatCerulean::addPart(const char* frame, engine::Vec2 anchor, int z) {
    // Without its picture the part is still there: the slingshot works, unseen.
    engine::Sprite* part = engine::Sprite::createWithSpriteFrameNameOrEmpty(frame);
    part->setAnchorPoint(anchor);
    part->setPosition(preparedPos);
    addChild(part, z);
    return part;
}

// The point is a child of the picture and so moves and turns with it, which is how the band's end
// follows the pouch.
engine::Node* CatCerulean::addFixingPoint(engine::Node* parent, engine::Vec2 position) {
    engine::Node* point = engine::Node::create();
    point->setPosition(position);
    parent->addChild(point);
    return point;
}

void CatCerulean::initOthers() {
    slingshot = addPart(shooter::kSlingshotFrame, shooter::kSlingshotAnchor, shooter::kSlingshotZOrder);
    slingshotSlot = addPart(shooter::kPouchFrame, shooter::kPouchAnchor, shooter::kPouchZOrder);
    leftPost = addFixingPoint(slingshot, shooter::kLeftPost);
    rightPost = addFixingPoint(slingshot, shooter::kRightPost);
    leftSlotPoint = addFixingPoint(slingshotSlot, shooter::kLeftSlotPoint);
    rightSlotPoint = addFixingPoint(slingshotSlot, shooter::kRightSlotPoint);
    for (Band* band : {&leftElastic, &rightElastic}) {
        for (std::size_t i = 0; i < band->size(); ++i) {
            engine::Sprite* bead = engine::Sprite::createWithSpriteFrameName(shooter::kElasticFrame);
            if (!bead)
                continue;
            // Bead i gets the base scale plus i + 1 steps, so the size changes evenly along the
            // band.
            bead->setScale(shooter::kElasticScaleStep * static_cast<float>(i + 1) +
                           shooter::kElasticScaleBase);
            addChild(bead, shooter::kElasticZOrder);
            (*band)[i] = bead;
        }
    }
    for (engine::Sprite** strip : {&leftStrip, &rightStrip}) {
        *strip = engine::Sprite::createWithSpriteFrameName(shooter::kElasticBandFrame);
        if (!*strip)
            continue;
        (*strip)->setAnchorPoint({0, 0.5f});
        addChild(*strip, shooter::kElasticBandZOrder);
    }
    // Measured once, with the pouch at rest and its fixing points in place. The left side serves
    // as the rest length of both strips.
    stripRestLength = originIn(this, leftPost).distance(originIn(this, leftSlotPoint));
    pullArmed = false;
    slotGrabbed = false;
    pullSoundPlayed = false;
    refreshElasticPosition();
}

void CatCerulean::placeBand(engine::Sprite* strip, Band& band, const engine::Node* post,
                            const engine::Node* slotPoint) {
    const engine::Vec2 from = originIn(this, post);
    const engine::Vec2 to = originIn(this, slotPoint);
    const float length = from.distance(to);
    // Both lengths are divisors below, so a strip without width, or one whose ends coincide, is
    // left as it was.
    if (strip && strip->getContentSize().width > 0 && length > 0) {
        strip->setPosition(from);
        strip->setRotation(-degreesOf(to - from));
        // The strip stretches along its length to reach the pouch and gets thinner as it does: a
        // rest length of 60 drawn out to 120 halves the thickness, unless kThinnestElasticBand is
        // higher. A strip shorter than at rest keeps its full thickness.
        strip->setScale(length / strip->getContentSize().width,
                        std::clamp(stripRestLength / length, shooter::kThinnestElasticBand, 1.0f));
    }
    // One more piece than beads keeps the beads off both ends: four beads would stand at 1/5, 2/5,
    // 3/5 and 4/5 of the way.
    const auto pieces = static_cast<float>(band.size() + 1);
    for (std::size_t i = 0; i < band.size(); ++i) {
        if (band[i])
            band[i]->setPosition(from + (to - from) * (static_cast<float>(i + 1) / pieces));
    }
}

void CatCerulean::refreshElasticPosition() {
    placeBand(leftStrip, leftElastic, leftPost, leftSlotPoint);
    placeBand(rightStrip, rightElastic, rightPost, rightSlotPoint);
}

// The snap-back moves the pouch through actions, so the elastic needs repeated refreshes to keep
// up. The repeat count leaves out the first run, hence times - 1; times must be at least 1, since
// an unsigned 0 would wrap to a huge count.
void CatCerulean::followPouch(unsigned times) {
    schedule([this](float) { refreshElasticPosition(); }, shooter::kElasticRefreshInterval, times - 1, 0,
             kElasticKey);
}

void CatCerulean::shootEffect() {
    playShotMovement(shooter::kTossAnimationTime);
}

bool CatCerulean::useCatSkill() {
    // With no bubble left the skill is refused before anything changes.
    if (remainderCount < 1)
        return false;
    addToRemainderCount(shooter::kCeruleanSkillBubbles);
    keepPreparedColourInQueue();
    pulseRemainderCount();
    glowBehindShooter();
    playShotMovement(shooter::kTossAnimationTime);
    AudioMgr::energySound();
    return true;
}

// The shot goes opposite to the pull: a finger straight below, at -90, aims at 90, and one at -120
// aims at 60. A touch above the launch point keeps the last direction and hides the line.
float CatCerulean::calculateAimingAngle(engine::Touch* touch) {
    const engine::Vec2 point = touchInShooterSpace(touch);
    if (point.y > 0) {
        showAimingFlag = false;
        return aimingDirection;
    }
    showAimingFlag = true;
    float angle = degreesOf(point);
    // Brings the angle to the non-positive range the pull limits are compared in; a finger level
    // to the left, at 180, becomes -180.
    while (angle > 0)
        angle -= 360;
    if (angle < shooter::kLowestPullAngle)
        aimingDirection = shooter::kMinAimingDirection;
    else if (angle > shooter::kHighestPullAngle)
        aimingDirection = shooter::kMaxAimingDirection;
    else
        aimingDirection = angle + 180;
    return aimingDirection;
}

bool CatCerulean::onTouchBegan(engine::Touch* touch) {
    // Kept so that a touch which does not grab the pouch can restore the aim after the base class
    // has handled it.
    const float direction = aimingDirection;
    // While the pouch is still snapping back the touch is refused, and the base class does not see
    // it.
    if (slingshotSlot->getActionByTag(shooter::kSnapBackActionTag) || !Cats::onTouchBegan(touch))
        return false;
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    slotGrabbed = (preparedBubble && preparedBubble->getBoundingBox().containsPoint(point)) ||
                  slingshotSlot->getBoundingBox().containsPoint(point);
    if (!slotGrabbed) {
        // A touch elsewhere (an item, the skill) does not aim the slingshot or show its line.
        aimingDirection = direction;
        showAimingFlag = false;
    }
    pullArmed = false;
    pullSoundPlayed = false;
    // The touch is accepted even when nothing was grabbed; slotGrabbed then keeps its moves and
    // its end away from the pouch.
    return true;
}

void CatCerulean::onTouchMoved(engine::Touch* touch) {
    if (!slotGrabbed)
        return;
    const engine::Vec2 finger = touchInShooterSpace(touch);
    const engine::Vec2 start = convertToNodeSpace(touch->getStartLocation()) - preparedPos;
    // Only a drag below the starting point pulls. Otherwise the pouch, the bubble and pullArmed
    // stay as the last accepted move left them.
    if ((finger - start).y >= 0) {
        showAimingFlag = false;
        return;
    }
    const float angle = degreesOf(finger);
    if (angle < shooter::kLowestPullAngle || angle > shooter::kHighestPullAngle)
        return;

    // The pouch follows the finger at half its travel, and never stretches past the limit.
    engine::Vec2 pull = (finger + start) / 2;
    // A start at (0, -10) and a finger at (0, -110) give a pull of (0, -60). Past the limit the
    // pull points to the finger with length kMaxPull.
    if (pull.length() > shooter::kMaxPull)
        pull = finger.getNormalized() * shooter::kMaxPull;
    // Taken before the bubble is moved below, so arming and pace follow the pull of the previous
    // move. The first move from rest therefore measures 0.
    const float stretched = preparedBubble ? preparedBubble->getPosition().distance(preparedPos) : 0;

    slingshotSlot->setPosition(preparedPos + pull);
    // The quarter turn makes a pull straight down, at -90, leave the pouch upright: 90 - 90 = 0.
    slingshotSlot->setRotation(-degreesOf(pull) - 90);
    if (preparedBubble) {
        // A bubble still arriving stops where the finger takes it (moves stack otherwise).
        preparedBubble->stopActionByTag(shooter::kIntoLaunchPointActionTag);
        preparedBubble->setPosition(preparedPos + pull);
    }

    pullArmed = stretched > shooter::kArmingPull;
    // The flag limits the sound to once per touch, even if the pull drops below the arming length
    // and passes it again.
    if (pullArmed && !pullSoundPlayed) {
        AudioMgr::playPullSlingSound();
        pullSoundPlayed = true;
    }
    // The pace grows linearly, from the base at no stretch to base plus range at kMaxPull.
    paceRatio = stretched / shooter::kMaxPull * shooter::kPullPaceRange + shooter::kPullPaceBase;
    if (pullArmed) {
        showAimingFlag = true;
        Cats::onTouchMoved(touch);
    } else {
        showAimingFlag = false;
    }
    refreshElasticPosition();
}

void CatCerulean::onTouchEnded(engine::Touch*) {
    // If touchToShoot has already let go, slotGrabbed is false and the snap-back it started runs
    // on undisturbed.
    if (slotGrabbed)
        letGo(false);
}

bool CatCerulean::touchToShoot(engine::Touch* touch, bool busy) {
    const bool ready = Cats::touchToShoot(touch, busy);
    // A release at or above the launch point lets go of the pull without a shot.
    const bool shoot = ready && pullArmed && !busy && touchInShooterSpace(touch).y < 0;
    // The pouch goes back even when the shooter was not ready, so it never stays stretched.
    if (slotGrabbed)
        letGo(shoot);
    // letGo runs only for a grabbed pouch, so the pull state is cleared here for other touches
    // too. This must come after shoot is worked out, which reads pullArmed.
    pullArmed = false;
    pullSoundPlayed = false;
    showAimingFlag = false;
    return shoot;
}

void CatCerulean::letGo(bool shot) {
    slotGrabbed = false;
    pullArmed = false;
    resumeElastic(shot);
}

void CatCerulean::resumeElastic(bool shot) {
    // A snap still running would move the pouch at the same time as the new one.
    slingshotSlot->stopActionByTag(shooter::kSnapBackActionTag);
    engine::Action* snap = nullptr;
    if (shot) {
        // The first leg ends at the pull's offset times kSnapOvershoot, measured from rest, so a
        // longer pull swings farther. The second leg brings the pouch back to rest and turns it
        // upright.
        const engine::Vec2 past =
            preparedPos + (slingshotSlot->getPosition() - preparedPos) * shooter::kSnapOvershoot;
        snap = engine::Sequence::create(
            engine::EaseSineOut::create(engine::MoveTo::create(shooter::kSnapLegTime, past)),
            engine::Spawn::create(
                engine::EaseSineIn::create(engine::MoveTo::create(shooter::kSnapLegTime, preparedPos)),
                engine::EaseSineIn::create(engine::RotateTo::create(shooter::kSnapLegTime, 0))));
        followPouch(shooter::kElasticRefreshesAfterShot);
    } else {
        snap = engine::Spawn::create(engine::MoveTo::create(shooter::kSnapLegTime, preparedPos),
                                     engine::RotateTo::create(shooter::kSnapLegTime, 0));
        // Without a shot the bubble returns with the pouch in the same time. The tag lets a later
        // pull stop this move.
        if (preparedBubble) {
            preparedBubble->stopActionByTag(shooter::kIntoLaunchPointActionTag);
            engine::Action* back = engine::MoveTo::create(shooter::kSnapLegTime, preparedPos);
            back->setTag(shooter::kIntoLaunchPointActionTag);
            preparedBubble->runAction(back);
        }
        followPouch(shooter::kElasticRefreshesAfterCancel);
    }
    // onTouchBegan looks for this tag to refuse a new grab until the pouch is back.
    snap->setTag(shooter::kSnapBackActionTag);
    slingshotSlot->runAction(snap);
}

void CatCerulean::playShootSound() {
    AudioMgr::playThrowBubbleSound();
}

std::vector<engine::Vec2> CatCerulean::touchPathToAim(float degrees) const {
    // Down on the pouch, then a pull straight away from the target; the second move arms
    // the shot (a pull is measured from where the bubble was before the move).
    const engine::Vec2 launch = getPreparedBubbleWorldVec();
    // Aiming at 60 pulls toward -120, which calculateAimingAngle turns back into 60.
    const engine::Vec2 away = directionOf(degrees) * -1.0f;
    const engine::Vec2 pulled = launch + away * shooter::kScriptedPull;
    // With a start of 10, a pull of 80 and no scaling, the first move, to 40, puts the bubble (40
    // + 10) / 2 = 25 from rest but measures 0; the second measures those 25 and arms if
    // kArmingPull is lower.
    return {launch + engine::Vec2{0, -shooter::kScriptedPullStart},
            launch + away * (shooter::kScriptedPull / 2), pulled, pulled};
}
