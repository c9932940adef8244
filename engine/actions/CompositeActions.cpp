/*
 * Builds larger actions from smaller ones: in order, side by side, or repeated. A composite can be
 * driven in two ways: step(dt) feeds it frame time and returns what it did not need, while
 * update(t) gets a fraction of the duration, as from an ease, and turns it into time. In Sequence,
 * Spawn and Repeat both ways meet in advance(), and consumed_ records the time already spent,
 * against which the next fraction is measured. A child's step may stop the composite itself, so
 * the loops test target_ again before going on.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

double sumOfDurations(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    double total = 0;
    for (const auto& action : actions)
        total += action->getDuration();
    return total;
}

// Dropping null entries here lets the loops below use each child unchecked.
std::vector<RefPtr<FiniteTimeAction>> retainAll(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<RefPtr<FiniteTimeAction>> kept;
    for (FiniteTimeAction* action : actions) {
        if (action)
            kept.emplace_back(action);
    }
    return kept;
}

// How far an ease asks a composite to be: t of its duration, never backwards.
double timeToAdvance(double t, double duration, double consumed) {
    // Endless time finishes whatever is left, even where a rounded t * duration would fall just
    // short.
    if (t >= 1.0)
        return kForever;
    // With duration 2 and 1 second consumed, t = 0.75 gives 0.5 more; t = 0.4 would give −0.2 and
    // becomes 0, so the composite waits instead of running back.
    return std::max(0.0, t * duration - consumed);
}

}  // namespace

// ---- Sequence ------------------------------------------------------------------------

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence();
    sequence->actions_ = retainAll(actions);
    sequence->setDuration(sumOfDurations(sequence->actions_));
    sequence->autorelease();
    return sequence;
}

// No child is started here: advance() starts each when its turn comes, so a move reads its start
// position after the earlier children have moved the node.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
    consumed_ = 0;
}

void Sequence::stop() {
    // Children before current_ were stopped as they finished and later ones have not started, so
    // at most one needs stopping.
    if (current_ < actions_.size() && currentStarted_)
        actions_[current_]->stop();
    ActionInterval::stop();
}

// One call can finish several children. With children of 1 and 2 seconds, 1.5 seconds ends the
// first, and the 0.5 it returns goes to the second. Time is handed back only once no child is
// left.
double Sequence::advance(double dt) {
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_].get();
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        dt = action->step(dt);
        if (!target_)
            return 0;  // a step stopped the whole sequence
        if (!action->isDone())
            return 0;
        action->stop();
        ++current_;
        currentStarted_ = false;
    }
    return dt;
}

double Sequence::step(double dt) {
    if (isDone())
        return dt;
    double left = advance(dt);
    consumed_ += dt - left;
    return left;
}

void Sequence::update(double t) {
    double dt = timeToAdvance(t, getDuration(), consumed_);
    if (dt > 0) {
        double left = advance(dt);
        // At the end dt may be infinite, and infinity minus infinity is not a number, so the
        // duration is stored instead.
        consumed_ = t >= 1.0 ? getDuration() : consumed_ + dt - left;
    }
}

Vec2 Sequence::remainingMove() const {
    Vec2 left;
    // The started child reports what is left of its move, and those still waiting report their
    // whole move: 50 left of a running 100 plus a later 30 makes 80.
    for (std::size_t i = current_; i < actions_.size(); ++i)
        left += i == current_ && currentStarted_ ? actions_[i]->remainingMove() : actions_[i]->wholeMove();
    return left;
}

Vec2 Sequence::wholeMove() const {
    Vec2 whole;
    for (const auto& action : actions_)
        whole += action->wholeMove();
    return whole;
}

// Reverses the order as well as each child. One child without a reverse leaves the whole sequence
// without one.
FiniteTimeAction* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        FiniteTimeAction* back = (*it)->reverse();
        if (!back)
            return nullptr;
        reversed.push_back(back);
    }
    return createWithVector(reversed);
}

// ---- Spawn ---------------------------------------------------------------------------

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn();
    spawn->actions_ = retainAll(actions);
    double longest = 0;
    for (const auto& action : spawn->actions_)
        longest = std::max(longest, action->getDuration());
    spawn->setDuration(longest);
    spawn->autorelease();
    return spawn;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    consumed_ = 0;
    for (auto& action : actions_)
        action->startWithTarget(target);
}

void Spawn::stop() {
    for (auto& action : actions_) {
        // advance() has already stopped the children that finished.
        if (action->getTarget())
            action->stop();
    }
    ActionInterval::stop();
}

// An empty spawn counts as done, so step() hands all its time on.
bool Spawn::isDone() const {
    return std::all_of(actions_.begin(), actions_.end(), [](const auto& a) { return a->isDone(); });
}

// Each unfinished child gets the full dt, and the smallest leftover is the spawn's own: children
// of 1 and 2 seconds given 2.5 leave 1.5 and 0.5, so 0.5 is returned.
double Spawn::advance(double dt) {
    double left = dt;
    for (auto& action : actions_) {
        // An earlier child's step may have stopped the spawn and its children.
        if (!target_)
            return 0;
        if (action->isDone())
            continue;
        left = std::min(left, action->step(dt));
        if (action->isDone() && action->getTarget())
            action->stop();
    }
    return isDone() ? left : 0;
}

double Spawn::step(double dt) {
    if (isDone())
        return dt;
    double left = advance(dt);
    consumed_ += dt - left;
    return left;
}

void Spawn::update(double t) {
    double dt = timeToAdvance(t, getDuration(), consumed_);
    if (dt > 0) {
        // A finite step, longer than any child's duration, replaces the endless one.
        advance(dt == kForever ? getDuration() + 1 : dt);
        consumed_ = t >= 1.0 ? getDuration() : consumed_ + dt;
    }
}

Vec2 Spawn::remainingMove() const {
    Vec2 left;
    for (const auto& action : actions_)
        left += action->remainingMove();
    return left;
}

Vec2 Spawn::wholeMove() const {
    Vec2 whole;
    for (const auto& action : actions_)
        whole += action->wholeMove();
    return whole;
}

FiniteTimeAction* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (const auto& action : actions_) {
        FiniteTimeAction* back = action->reverse();
        if (!back)
            return nullptr;
        reversed.push_back(back);
    }
    return createWithVector(reversed);
}

// ---- Repeat --------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action)
        return nullptr;
    auto* repeat = new Repeat();
    repeat->inner_ = action;
    repeat->times_ = times;
    repeat->setDuration(action->getDuration() * times);
    repeat->autorelease();
    return repeat;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    count_ = 0;
    innerStarted_ = false;
    consumed_ = 0;
}

void Repeat::stop() {
    if (innerStarted_ && inner_->getTarget())
        inner_->stop();
    ActionInterval::stop();
}

double Repeat::advance(double dt) {
    while (count_ < times_) {
        if (!innerStarted_) {
            inner_->startWithTarget(target_);
            innerStarted_ = true;
        }
        dt = inner_->step(dt);
        if (!target_)
            return 0;
        if (!inner_->isDone())
            return 0;
        inner_->stop();
        innerStarted_ = false;
        ++count_;
    }
    return dt;
}

double Repeat::step(double dt) {
    if (isDone())
        return dt;
    double left = advance(dt);
    consumed_ += dt - left;
    return left;
}

void Repeat::update(double t) {
    double dt = timeToAdvance(t, getDuration(), consumed_);
    if (dt > 0) {
        double left = advance(dt);
        consumed_ = t >= 1.0 ? getDuration() : consumed_ + dt - left;
    }
}

FiniteTimeAction* Repeat::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? create(back, times_) : nullptr;
}

// ---- RepeatForever -------------------------------------------------------------------

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action)
        return nullptr;
    auto* repeat = new RepeatForever();
    repeat->inner_ = action;
    repeat->autorelease();
    return repeat;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_->getTarget())
        inner_->stop();
    Action::stop();
}

double RepeatForever::step(double dt) {
    // A zero-length action repeats once per frame, not endlessly within one.
    const bool instant = inner_->getDuration() <= 0;
    // Leftover time goes into the next round, so none is lost when a frame spans several.
    while (target_) {
        dt = inner_->step(dt);
        // If the step stopped this action, target_ is null and the child must not be restarted.
        if (!target_ || !inner_->isDone())
            break;
        inner_->stop();
        inner_->startWithTarget(target_);
        if (instant || dt <= 0)
            break;
    }
    return 0;
}

}  // namespace engine
