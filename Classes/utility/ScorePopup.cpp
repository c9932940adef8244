/*
 * Shows a points total that holds, fades out and then removes itself from its parent. Both init
 * and add refresh the digits through showTotal and then restart the countdown through startLife,
 * so points added in time keep the popup alive. Action tags let a new pulse or countdown replace
 * the one under way.
 */
#include "utility/ScorePopup.h"

#include "engine/actions/Actions.h"

namespace {

constexpr int kLifeActionTag = 7101;
constexpr int kPulseActionTag = 7102;
constexpr float kPulseScale = 1.25f;
constexpr float kPulseSeconds = 0.08f;

}  // namespace

ScorePopup* ScorePopup::create(int points, const Look& look) {
    return engine::createAndInit<ScorePopup>(points, look);
}

bool ScorePopup::init(int points, const Look& shownLook) {
    if (!Node::init() || !shownLook.colouring)
        return false;
    look = shownLook;
    total = points;
    setCascadeOpacityEnabled(true);
    showTotal();
    startLife();
    return number != nullptr;
}

void ScorePopup::add(int points) {
    total += points;
    showTotal();
    if (number) {
        number->stopActionByTag(kPulseActionTag);
        // A pulse stopped midway leaves the number partly enlarged.
        number->setScale(1);
        engine::Action* pulse = engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, kPulseScale),
                                                         engine::ScaleTo::create(kPulseSeconds, 1));
        pulse->setTag(kPulseActionTag);
        number->runAction(pulse);
    }
    // Points may arrive during the fade, and the new hold must start fully opaque.
    setOpacity(255);
    startLife();
}

void ScorePopup::showTotal() {
    const NumberType type = look.colouring(total);
    // A FunnyNumber's colour family is chosen at creation, so a total that moves to another family
    // needs a new display.
    if (!number || number->getNumberType() != type) {
        if (number)
            number->removeFromParent();
        number = FunnyNumber::create(type, look.separators, look.spacing, 0);
        if (!number)
            return;
        addChild(number);
    }
    number->setNumber(total);
}

void ScorePopup::startLife() {
    stopActionByTag(kLifeActionTag);
    engine::Action* life =
        engine::Sequence::create(engine::DelayTime::create(look.holdSeconds),
                                 engine::FadeOut::create(look.fadeSeconds), engine::RemoveSelf::create());
    life->setTag(kLifeActionTag);
    runAction(life);
}
