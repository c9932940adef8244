#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

/// Something a node does over time: move, fade, wait, call back…
///
/// Time is exact: an action of duration d finishes on the frame whose accumulated time
/// crosses d, and reports the time it did not use, so a sequence hands that overshoot to
/// its next step. An action object runs on one node at a time.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    /// Binds the action to its node and resets its progress; called when it starts.
    virtual void startWithTarget(Node* target);
    /// Ends the action early or after it is done; it forgets its node.
    virtual void stop();
    /// Advances by `dt` seconds; returns the part of `dt` left over once the action is done.
    virtual double step(double dt) = 0;
    /// True once the action has finished.
    virtual bool isDone() const = 0;
    /// How much further the action will move its node before it ends: what a move still has
    /// to go. Actions that do not move, and actions that never end, give nothing.
    virtual Vec2 remainingMove() const { return {}; }

    /// The node the action runs on, or nullptr before start and after stop.
    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Action() = default;

    Node* target_ = nullptr;

private:
    int tag_ = kInvalidTag;
};

/// An action with a known duration in seconds.
class FiniteTimeAction : public Action {
public:
    double getDuration() const { return duration_; }
    /// A new action that undoes this one, or nullptr (logged) when there is none.
    virtual FiniteTimeAction* reverse() const;
    /// How far a whole run of the action moves its node (a move to a point not yet started
    /// gives nothing, since where it starts is not known yet).
    virtual Vec2 wholeMove() const { return {}; }
    /// Sets the action's state for a fraction t of its duration (0 start, 1 end).
    /// Eases call it with shaped fractions, which may leave 0 … 1 briefly.
    virtual void update(double t) = 0;

protected:
    double duration_ = 0;
};

/// An action that takes time. It starts counting on its first step.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }
    /// Seconds run so far.
    double getElapsed() const { return elapsed_; }

protected:
    /// Sets the duration; a duration of 0 finishes on its first step.
    void setDuration(double duration) { duration_ = duration < 0 ? 0 : duration; }
    /// A new autoreleased T with this duration; `create` functions fill in the rest.
    template <class T>
    static T* make(double duration) {
        T* action = new T();
        action->setDuration(duration);
        action->autorelease();
        return action;
    }

private:
    double elapsed_ = 0;
    bool done_ = false;
};

/// An action that happens at once and uses no time.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }

private:
    bool done_ = false;
};

}  // namespace engine
