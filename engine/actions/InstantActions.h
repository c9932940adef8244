#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

/// Calls a function, once, when the action is reached.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    void update(double t) override;
    FiniteTimeAction* reverse() const override { return create(function_); }

private:
    std::function<void()> function_;
};

/// Calls a function with the action's node, once, when the action is reached.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    void update(double t) override;
    FiniteTimeAction* reverse() const override { return create(function_); }

private:
    std::function<void(Node*)> function_;
};

/// Removes the action's node from its parent (stopping its actions and schedules).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    void update(double t) override;
    FiniteTimeAction* reverse() const override { return create(); }
};

/// Shows or hides the action's node.
class SetVisible : public ActionInstant {
public:
    static SetVisible* create(bool visible);
    void update(double t) override;
    FiniteTimeAction* reverse() const override { return create(!visible_); }

private:
    bool visible_ = true;
};

}  // namespace engine
