#include "layers/AimHint.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "layers/FirstTimeHints.h"

namespace {

constexpr const char* kHandFrame = "hint_hand.png";
constexpr int kSlingshotCat = 2;
// Offsets from the launch point, in design units: the words just over the shooter; the
// pointing cats are aimed by a finger above the words that moves up and to the side, and the
// slingshot's pouch is pulled down and back.
constexpr engine::Vec2 kWordsOffset{0, 150};
constexpr engine::Vec2 kPointStart{50, 290};
constexpr engine::Vec2 kPointEnd{-150, 400};
constexpr engine::Vec2 kPullStart{0, 0};
constexpr engine::Vec2 kPullEnd{70, -150};
// The hand's round: shows, presses, drags, lets go, fades, waits.
constexpr float kShowSeconds = 0.25f;
constexpr float kPressSeconds = 0.15f;
constexpr float kPressScale = 0.85f;
constexpr float kDragSeconds = 0.9f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kPauseSeconds = 0.45f;

}  // namespace

AimHint* AimHint::create(int catNumber, engine::Vec2 launchPoint) {
    return engine::createAndInit<AimHint>(catNumber, launchPoint);
}

bool AimHint::init(int catNumber, engine::Vec2 launchPoint) {
    if (!Node::init())
        return false;
    cat = catNumber;
    engine::Sprite* handPicture = engine::Sprite::createWithSpriteFrameName(kHandFrame);
    if (!handPicture)
        return false;
    const bool pulls = cat == kSlingshotCat;
    dragStart = launchPoint + (pulls ? kPullStart : kPointStart);
    dragEnd = launchPoint + (pulls ? kPullEnd : kPointEnd);
    // The fingertip is at the picture's upper left, where the finger presses.
    handPicture->setAnchorPoint({0.29f, 0.92f});
    hand = handPicture;
    hand->setPosition(dragStart);
    hand->setOpacity(0);
    addChild(hand, 1);
    hand->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::CallFuncN::create([start = dragStart](engine::Node* node) { node->setPosition(start); }),
        engine::FadeIn::create(kShowSeconds), engine::ScaleTo::create(kPressSeconds, kPressScale),
        engine::EaseSineInOut::create(engine::MoveTo::create(kDragSeconds, dragEnd)),
        engine::ScaleTo::create(kPressSeconds, 1), engine::FadeOut::create(kFadeSeconds),
        engine::DelayTime::create(kPauseSeconds))));
    if (engine::Sprite* words =
            engine::Sprite::createWithSpriteFrameName(first_time_hints::catHint(cat).words)) {
        words->setName(first_time_hints::catHint(cat).words);
        words->setPosition(launchPoint + kWordsOffset);
        addChild(words);
    }
    return true;
}

void AimHint::onEnter() {
    Node::onEnter();
    first_time_hints::markSeen(first_time_hints::catHint(cat));
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch*) {
        removeFromParent();  // goes at the end of the step; the touch aims as usual
        return false;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
}
