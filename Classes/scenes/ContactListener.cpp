/*
 * Turns Box2D contacts of falling bubbles into points, bucket effects and a queue of bodies to
 * destroy. A bubble carries its worth in its node's tag: cap hits raise the tag during the fall,
 * and the landing reads it once for the bucket's number and the level score. The world is locked
 * while contacts are reported, so a landing only detaches the node and queues the body;
 * destoryBodys must run after the step to empty that queue. The cleared user data marks a body as
 * landed for both contact handlers.
 */
#include "scenes/ContactListener.h"

#include <box2d/box2d.h>

#include <cstdio>

#include "board/BubbleClear.h"
#include "board/PhysicsWorld.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Sprite.h"
#include "scenes/ZoneLayout.h"
#include "targets/TaskManager.h"
#include "utility/AudioMgr.h"
#include "utility/FunnyNumber.h"
#include "utility/ScorePopup.h"

using namespace physics_world;
using namespace zone_layout;

namespace {

/// The node a body carries as user data: a bubble's sprite or a bucket's back.
engine::Node* nodeOf(b2Body* body) {
    if (!body)
        return nullptr;
    // Box2D keeps user data as an integer; it holds the node that made the body.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    return reinterpret_cast<engine::Node*>(body->GetUserData().pointer);
}

// Compares the category bits as a number, not as a mask, so it holds only while bucket categories
// are numbered above the plain ones.
bool isBucket(std::uint16_t category) {
    return category >= kFirstBucketCategory;
}

void playBucketNote() {
    AudioMgr::playBucketTouchSound(engine::Random::nextInt(kBucketNoteCount));
}

}  // namespace

ContactListener* ContactListener::create() {
    return engine::createAndInit<ContactListener>();
}

void ContactListener::setScoreFunnyNumber(FunnyNumber* score, BubbleClear* levelBoard) {
    scoreNumber = score;
    board = levelBoard;
    // A shared counter: the decrement on landing reaches the board's own count. A null board drops
    // it, and landings then skip the count.
    fallCount = board ? board->getFallNum() : nullptr;
}

void ContactListener::BeginContact(b2Contact* contact) {
    b2Fixture* fixtureA = contact->GetFixtureA();
    b2Fixture* fixtureB = contact->GetFixtureB();
    const std::uint16_t a = fixtureA->GetFilterData().categoryBits;
    const std::uint16_t b = fixtureB->GetFilterData().categoryBits;
    if (a <= kHighestPlainCategory && b <= kHighestPlainCategory)
        return;  // a bubble against a wall or a post
    // Box2D does not promise which fixture is A, so each pairing is tested both ways round. Pairs
    // without a bubble, such as a cap and a bucket, fall through and do nothing.
    if (a == kBubbleCategory && b == kCapCategory) {
        addScore(fixtureA->GetBody());
    } else if (b == kBubbleCategory && a == kCapCategory) {
        addScore(fixtureB->GetBody());
    } else if (a == kBubbleCategory && isBucket(b)) {
        bubbleClear(fixtureA->GetBody(), fixtureB->GetBody());
    } else if (b == kBubbleCategory && isBucket(a)) {
        bubbleClear(fixtureB->GetBody(), fixtureA->GetBody());
    }
}

void ContactListener::addScore(b2Body* bubbleBody) {
    engine::Node* bubble = nodeOf(bubbleBody);
    if (!bubble)
        return;  // landed earlier in this step
    // Added at each contact start, so a bubble tagged 50 that touches two caps, or one cap twice,
    // lands with 250.
    bubble->setTag(bubble->getTag() + kCapBonus);
    playBucketNote();
}

void ContactListener::bubbleClear(b2Body* bubbleBody, b2Body* bucketBody) {
    engine::Node* bubble = nodeOf(bubbleBody);
    if (!bubble)
        return;  // landed earlier in this step: scored, counted and queued once already
    // The node is removed below and may be freed; the body must not point to it any more.
    bubbleBody->GetUserData().pointer = 0;
    // Queued after the pointer is cleared, so a second bucket contact in the same step returns
    // early and no body is listed, or destroyed, twice.
    bodiesToDestroy.push_back(bubbleBody);

    engine::Node* bucket = nodeOf(bucketBody);
    if (bucket)
        showFlash(bucket);
    // Read before removeFromParent, which may free the node.
    const int points = bubble->getTag();
    if (bucket)
        showPoints(bucket, points);
    if (scoreNumber)
        scoreNumber->setNumberDuration(scoreNumber->getNumber() + points, kScoreCountFrames);
    bubble->removeFromParent();
    playBucketNote();
    if (fallCount)
        --*fallCount;
    checkOutOfBubbles();
}

void ContactListener::destoryBodys(b2World* world) {
    if (bodiesToDestroy.empty())
        return;
    if (!world) {
        engine::log("ContactListener: no world to destroy %zu landed bodies in; they are forgotten",
                    bodiesToDestroy.size());
        // Body pointers mean nothing without their world, so keeping them would risk destroying
        // them in another one.
        bodiesToDestroy.clear();
        return;
    }
    if (world->IsLocked()) {
        engine::log("ContactListener: destoryBodys called inside a world step; %zu landed bodies wait",
                    bodiesToDestroy.size());
        return;
    }
    for (b2Body* body : bodiesToDestroy)
        world->DestroyBody(body);
    bodiesToDestroy.clear();
}

void ContactListener::showFlash(engine::Node* bucket) {
    char name[24];
    std::snprintf(name, sizeof name, kLightFormat, kFirstLight + engine::Random::nextInt(kLightCount));
    engine::Sprite* light = engine::Sprite::createWithSpriteFrameName(name);
    if (!light)
        return;  // the engine has logged the missing frame
    const engine::Size size = bucket->getContentSize();
    light->setAnchorPoint(kLightAnchor);
    light->setPosition(size.width * kLightPositionShare.x, size.height * kLightPositionShare.y);
    light->setScale(kLightStartScale);
    bucket->addChild(light);
    // RemoveSelf comes last, so faded lights do not pile up as children of the bucket.
    light->runAction(engine::Sequence::create(engine::ScaleTo::create(kLightGrowSeconds, kLightEndScale),
                                              engine::FadeOut::create(kLightFadeSeconds),
                                              engine::RemoveSelf::create()));
}

// A bucket shows one number at a time: a bubble landing while the last points still show
// adds to them, so a cascade into one bucket reads as one rising total.
void ContactListener::showPoints(engine::Node* bucket, int points) {
    for (engine::Node* child : bucket->getChildren()) {
        // The bucket's flashes are children too, so the cast picks out the number among them.
        if (auto* shown = dynamic_cast<ScorePopup*>(child)) {
            shown->add(points);
            return;
        }
    }
    // The colour follows the running total, tested from the highest threshold down; a total
    // exactly on a threshold keeps the lower colour.
    const ScorePopup::Look look{[](int total) {
                                    return total > kYellowPointsAbove  ? NumberType::Yellow
                                           : total > kGreenPointsAbove ? NumberType::Green
                                                                       : NumberType::White;
                                },
                                true, kPointsSpacing, kPointsRiseSeconds, kPointsFadeSeconds};
    ScorePopup* popup = ScorePopup::create(points, look);
    if (!popup)
        return;
    const engine::Size size = bucket->getContentSize();
    popup->setPosition(size.width * kPointsPositionShare.x, size.height * kPointsPositionShare.y);
    popup->setScale(kPointsStartScale);
    bucket->addChild(popup);
    // Spawn runs the rise and the growth side by side.
    popup->runAction(
        engine::Spawn::create(engine::MoveBy::create(kPointsRiseSeconds, {0, kPointsRiseShare * size.height}),
                              engine::ScaleTo::create(kPointsGrowSeconds, kPointsEndScale)));
}

void ContactListener::checkOutOfBubbles() {
    if (!board || !board->getGameTask())
        return;
    const TaskManager* task = board->getGameTask();
    const TaskType type = task->getTaskType();
    if (type != TaskType::AnimalSpin && type != TaskType::SpiderSwing)
        return;
    const FunnyNumber* left = board->getbubbleCount();
    const FunnyNumber* current = task->getCurShow();
    const FunnyNumber* target = task->getTarShow();
    if (!left || !current || !target)
        return;
    // With 0 bubbles left, 3 of 5 reached ends the bubbles, while 5 of 5 does not. This is tested
    // at each landing, so several late landings can each call outofbubbles.
    if (left->getNumber() <= 0 && current->getNumber() < target->getNumber())
        board->outofbubbles();
}
