/*
 * Builds actions that do their one piece of work in update(), whatever fraction they are given.
 * The work may stop the very action that runs it, for instance by removing its node, so update()
 * reads what it needs first and touches no member afterwards.
 */
#include "engine/actions/InstantActions.h"

#include "engine/core/Node.h"

namespace engine {

namespace {
template <class T>
T* makeInstant() {
    T* action = new T();
    action->autorelease();
    return action;
}
}  // namespace

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = makeInstant<CallFunc>();
    action->function_ = std::move(function);
    return action;
}

void CallFunc::update(double) {
    // Hold the function: it may stop the sequence that owns this action.
    std::function<void()> call = function_;
    if (call)
        call();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    auto* action = makeInstant<CallFuncN>();
    action->function_ = std::move(function);
    return action;
}

void CallFuncN::update(double) {
    // Copied for the same reason as in CallFunc.
    std::function<void(Node*)> call = function_;
    if (call && target_)
        call(target_);
}

RemoveSelf* RemoveSelf::create() {
    return makeInstant<RemoveSelf>();
}

// Removal comes last, as it stops the node's actions, this one among them.
void RemoveSelf::update(double) {
    if (target_)
        target_->removeFromParent(true);
}

SetVisible* SetVisible::create(bool visible) {
    auto* action = makeInstant<SetVisible>();
    action->visible_ = visible;
    return action;
}

void SetVisible::update(double) {
    if (target_)
        target_->setVisible(visible_);
}

}  // namespace engine
