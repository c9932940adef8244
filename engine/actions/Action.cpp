/*
 * Keeps the shared progress of actions: starting binds the node and rewinds, and each step turns
 * elapsed time into a fraction for update() and returns the time left over.
 */
#include "engine/actions/Action.h"

#include <typeinfo>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Accumulated frame times carry float rounding; a deadline reached this much early counts.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void Action::startWithTarget(Node* target) {
    target_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

FiniteTimeAction* FiniteTimeAction::reverse() const {
    log("Action::reverse: %s cannot be reversed", typeid(*this).name());
    return nullptr;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

double ActionInterval::step(double dt) {
    if (done_)
        return dt;
    elapsed_ += dt;
    if (elapsed_ + kTimeEpsilon >= duration_) {
        done_ = true;
        update(1.0);
        // With duration 1, elapsed time 0.95 and a dt of 0.1, 0.05 is left over. A finish within
        // the epsilon before the deadline gives 0, not a negative time.
        return elapsed_ > duration_ ? elapsed_ - duration_ : 0.0;
    }
    update(elapsed_ / duration_);
    return 0.0;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

double ActionInstant::step(double dt) {
    if (!done_) {
        done_ = true;
        update(1.0);
    }
    return dt;
}

}  // namespace engine
