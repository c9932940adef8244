#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// Runs an interval action with its time reshaped by an easing curve.
/// Every curve starts at 0 and ends exactly at 1.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;
    Vec2 remainingMove() const override { return inner_->remainingMove(); }
    Vec2 wholeMove() const override { return inner_->wholeMove(); }
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

protected:
    /// The shaped time for a fraction t in (0, 1).
    virtual double ease(double t) const = 0;
    /// Fills in the inner action; `create` functions call it.
    template <class T>
    static T* wrap(ActionInterval* inner) {
        if (!inner)
            return nullptr;
        T* action = make<T>(inner->getDuration());
        action->inner_ = inner;
        return action;
    }

    RefPtr<ActionInterval> inner_;
};

/// Starts slowly, ends at full speed (a quarter sine wave).
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* inner) { return wrap<EaseSineIn>(inner); }
    FiniteTimeAction* reverse() const override;

protected:
    double ease(double t) const override;
};

/// Starts at full speed, ends slowly.
class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* inner) { return wrap<EaseSineOut>(inner); }
    FiniteTimeAction* reverse() const override;

protected:
    double ease(double t) const override;
};

/// Slow at both ends.
class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* inner) { return wrap<EaseSineInOut>(inner); }
    FiniteTimeAction* reverse() const override;

protected:
    double ease(double t) const override;
};

/// Elastic curves: they swing past their ends, with the given period (0.3 by default).
class EaseElastic : public ActionEase {
public:
    float getPeriod() const { return period_; }

protected:
    float period_ = 0.3f;
};

/// Winds up with growing swings, then snaps to the end.
class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* inner, float period = 0.3f);
    FiniteTimeAction* reverse() const override;

protected:
    double ease(double t) const override;
};

/// Overshoots the end and settles with shrinking swings.
class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* inner, float period = 0.3f);
    FiniteTimeAction* reverse() const override;

protected:
    double ease(double t) const override;
};

/// Elastic at both ends.
class EaseElasticInOut : public EaseElastic {
public:
    static EaseElasticInOut* create(ActionInterval* inner, float period = 0.3f);
    FiniteTimeAction* reverse() const override;

protected:
    double ease(double t) const override;
};

}  // namespace engine
