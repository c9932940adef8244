/*
 * Changes a node's position, rotation, scale or opacity over time. startWithTarget() reads the
 * node's current value and works out the end or the distance, and update(t) sets the value for a
 * fraction t. Moves, Bezier paths and RotateBy also keep in stacked_ what others changed since the
 * last update, so several can run together on one node; RotateTo, scales and fades write over such
 * changes. As each start reads the node again, an action can be run repeatedly.
 */
#include "engine/actions/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {
namespace {

Vec2 cubicBezier(const BezierConfig& c, float t) {
    // The start term vanishes: the path is relative to its start point.
    const float u = 1 - t;
    // At t = 0.5 the weights are 0.375, 0.375 and 0.125; the other 0.125 belongs to the start
    // point, which is zero.
    const float b = 3 * t * u * u, d = 3 * t * t * u, e = t * t * t;
    return {b * c.controlPoint1.x + d * c.controlPoint2.x + e * c.endPosition.x,
            b * c.controlPoint1.y + d * c.controlPoint2.y + e * c.endPosition.y};
}

std::uint8_t toOpacity(float value) {
    // Clamping comes first because an ease can push t past 1: a fade from 0 to 255 at t = 1.1
    // gives 280.5, which does not fit in a byte. Rounding keeps 254.6 from becoming 254.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

}  // namespace

DelayTime* DelayTime::create(float duration) {
    auto* action = make<DelayTime>(duration);
    return action;
}

// ---- MoveBy / MoveTo -----------------------------------------------------------------

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    auto* action = make<MoveBy>(duration);
    action->delta_ = delta;
    return action;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
    stacked_ = {};
    applied_ = 0;
    running_ = true;
}

void MoveBy::update(double t) {
    if (!target_)
        return;
    // Whatever moved the node since the last update is added to stacked_ and kept. From 0 with
    // delta 100, t = 0.5 sets 50; if something else then moves the node to 60, stacked_ is 10 and
    // t = 0.6 sets 70.
    stacked_ += target_->getPosition() - previous_;
    Vec2 position = t >= 1.0 ? endPoint() + stacked_ : start_ + stacked_ + delta_ * static_cast<float>(t);
    target_->setPosition(position);
    previous_ = position;
    applied_ = t;
    running_ = t < 1.0;
}

Vec2 MoveBy::remainingMove() const {
    if (!getTarget() || !running_)
        return {};
    // With delta 100 and t = 0.25 applied, 75 is left.
    return delta_ * static_cast<float>(1.0 - applied_);
}

FiniteTimeAction* MoveBy::reverse() const {
    return create(static_cast<float>(getDuration()), -delta_);
}

MoveTo* MoveTo::create(float duration, Vec2 end) {
    auto* action = make<MoveTo>(duration);
    action->end_ = end;
    return action;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The base call sets start_, so the distance can be worked out only after it.
    delta_ = end_ - start_;
}

// Without a target the start, and so the distance, is unknown, and zero is reported.
Vec2 MoveTo::wholeMove() const {
    return getTarget() ? delta_ : Vec2{};
}

// ---- BezierBy / BezierTo -------------------------------------------------------------

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* action = make<BezierBy>(duration);
    action->config_ = config;
    return action;
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
    stacked_ = {};
    exactEnd_ = start_ + config_.endPosition;
}

void BezierBy::update(double t) {
    if (!target_)
        return;
    stacked_ += target_->getPosition() - previous_;
    Vec2 position =
        t >= 1.0 ? exactEnd_ + stacked_ : start_ + stacked_ + cubicBezier(config_, static_cast<float>(t));
    target_->setPosition(position);
    previous_ = position;
}

FiniteTimeAction* BezierBy::reverse() const {
    // The same path walked backwards, relative to the end point.
    BezierConfig back{config_.controlPoint2 - config_.endPosition,
                      config_.controlPoint1 - config_.endPosition, -config_.endPosition};
    // With control points (20, 50) and (80, 50) and end (100, 0), the way back has (−20, 50),
    // (−80, 50) and (−100, 0).
    return create(static_cast<float>(getDuration()), back);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* action = make<BezierTo>(duration);
    action->absolute_ = config;
    return action;
}

void BezierTo::startWithTarget(Node* target) {
    Vec2 from = target->getPosition();
    // Must come before the base call, which uses config_. absolute_ stays unchanged, so a later
    // start from another place still ends at the same point.
    config_ = {absolute_.controlPoint1 - from, absolute_.controlPoint2 - from, absolute_.endPosition - from};
    BezierBy::startWithTarget(target);
    // Replaces the base's start plus offset, which may miss the wanted end by float rounding.
    exactEnd_ = absolute_.endPosition;
}

// ---- RotateBy / RotateTo -------------------------------------------------------------

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    auto* action = make<RotateBy>(duration);
    action->delta_ = deltaAngle;
    return action;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getRotation();
    stacked_ = 0;
}

void RotateBy::update(double t) {
    if (!target_)
        return;
    // Turns made by others are kept, as in MoveBy.
    stacked_ += target_->getRotation() - previous_;
    const float rotation = start_ + stacked_ + delta_ * static_cast<float>(t);
    target_->setRotation(rotation);
    previous_ = rotation;
}

RotateTo* RotateTo::create(float duration, float angle) {
    auto* action = make<RotateTo>(duration);
    action->end_ = angle;
    return action;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // From 350 to 10 the difference is −340, which becomes 20, so the node ends at 370, the same
    // direction as 10.
    delta_ = std::remainder(end_ - start_, 360.0f);  // the short way: −180 … 180
}

void RotateTo::update(double t) {
    if (target_)
        target_->setRotation(start_ + delta_ * static_cast<float>(t));
}

// ---- ScaleTo / ScaleBy ---------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = make<ScaleTo>(duration);
    action->endX_ = scaleX;
    action->endY_ = scaleY;
    return action;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(double t) {
    if (!target_)
        return;
    // Sets the exact end, as start + (end − start) can be off by rounding.
    if (t >= 1.0) {
        target_->setScale(endX_, endY_);
        return;
    }
    const float f = static_cast<float>(t);
    target_->setScale(startX_ + (endX_ - startX_) * f, startY_ + (endY_ - startY_) * f);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* action = make<ScaleBy>(duration);
    action->factorX_ = factorX;
    action->factorY_ = factorY;
    return action;
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Computed from the scale at this start, so repeating multiplies: factor 2 from scale 1 gives
    // 2, then 4.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

FiniteTimeAction* ScaleBy::reverse() const {
    // A zero factor has no inverse to scale back by, so the base class answers instead.
    if (factorX_ == 0 || factorY_ == 0)
        return ActionInterval::reverse();
    return create(static_cast<float>(getDuration()), 1 / factorX_, 1 / factorY_);
}

// ---- Fades ---------------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    auto* action = make<FadeTo>(duration);
    action->to_ = opacity;
    return action;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(double t) {
    if (target_)
        target_->setOpacity(toOpacity(from_ + (to_ - from_) * static_cast<float>(t)));
}

FadeBy* FadeBy::create(float duration, int delta) {
    auto* action = make<FadeBy>(duration);
    action->delta_ = delta;
    return action;
}

void FadeBy::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // Limiting the end spreads the change over the whole duration: 200 plus 100 fades evenly to
    // 255, instead of reaching it at t = 0.55 and waiting there.
    to_ = std::clamp(from_ + static_cast<float>(delta_), 0.0f, 255.0f);
}

FadeIn* FadeIn::create(float duration) {
    auto* action = make<FadeIn>(duration);
    action->to_ = 255;
    return action;
}

// Fades to 0, whatever opacity the fade in began from.
FiniteTimeAction* FadeIn::reverse() const {
    return FadeOut::create(static_cast<float>(getDuration()));
}

FadeOut* FadeOut::create(float duration) {
    auto* action = make<FadeOut>(duration);
    action->to_ = 0;
    return action;
}

}  // namespace engine
