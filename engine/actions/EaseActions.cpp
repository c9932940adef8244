/*
 * Reshapes the time of an inner action. update() passes the fraction through ease() and hands the
 * result to the inner action's update(), so the inner action is not stepped by itself, only
 * started and stopped together with its ease. Reversing wraps the inner action's reverse in the
 * mirrored curve, 1 − f(1 − t), which turns an In curve into its Out curve and leaves an InOut
 * curve as it is.
 */
#include "engine/actions/EaseActions.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;

ActionInterval* reversedInner(const RefPtr<ActionInterval>& inner) {
    // Null when the inner action has no reverse or one that is not an interval; create() then
    // returns null too.
    return dynamic_cast<ActionInterval*>(inner->reverse());
}

}  // namespace

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    if (inner_->getTarget())
        inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(double t) {
    // The ends bypass the curve: with period 0.3, EaseElasticIn's formula gives about −0.0005 at t
    // = 0, not 0.
    inner_->update(t <= 0 ? 0.0 : t >= 1 ? 1.0 : ease(t));
}

double EaseSineIn::ease(double t) const {
    // Halfway in time gives 0.29 of the way; EaseSineOut gives 0.71.
    return 1 - std::cos(t * kPi / 2);
}
double EaseSineOut::ease(double t) const {
    return std::sin(t * kPi / 2);
}
double EaseSineInOut::ease(double t) const {
    return -0.5 * (std::cos(kPi * t) - 1);
}

FiniteTimeAction* EaseSineIn::reverse() const {
    return EaseSineOut::create(reversedInner(inner_));
}
FiniteTimeAction* EaseSineOut::reverse() const {
    return EaseSineIn::create(reversedInner(inner_));
}
FiniteTimeAction* EaseSineInOut::reverse() const {
    return EaseSineInOut::create(reversedInner(inner_));
}

double EaseElasticIn::ease(double t) const {
    // A quarter period of shift puts the sine at −1 when u is 0, so the curve arrives at 1 when t
    // is 1.
    const double s = period_ / 4;
    const double u = t - 1;
    return -std::pow(2, 10 * u) * std::sin((u - s) * 2 * kPi / period_);
}

double EaseElasticOut::ease(double t) const {
    const double s = period_ / 4;
    return std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / period_) + 1;
}

double EaseElasticInOut::ease(double t) const {
    const double s = period_ / 4;
    // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
    const double u = t * 2 - 1;
    if (u < 0)
        return -0.5 * std::pow(2, 10 * u) * std::sin((u - s) * 2 * kPi / period_);
    return std::pow(2, -10 * u) * std::sin((u - s) * 2 * kPi / period_) * 0.5 + 1;
}

EaseElasticIn* EaseElasticIn::create(ActionInterval* inner, float period) {
    auto* action = wrap<EaseElasticIn>(inner);
    if (action)
        action->period_ = period;
    return action;
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* inner, float period) {
    auto* action = wrap<EaseElasticOut>(inner);
    if (action)
        action->period_ = period;
    return action;
}

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* inner, float period) {
    auto* action = wrap<EaseElasticInOut>(inner);
    if (action)
        action->period_ = period;
    return action;
}

FiniteTimeAction* EaseElasticIn::reverse() const {
    return EaseElasticOut::create(reversedInner(inner_), period_);
}
FiniteTimeAction* EaseElasticOut::reverse() const {
    return EaseElasticIn::create(reversedInner(inner_), period_);
}
FiniteTimeAction* EaseElasticInOut::reverse() const {
    return EaseElasticInOut::create(reversedInner(inner_), period_);
}

}  // namespace engine
