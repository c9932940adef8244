#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

/// Runs actions one after another; each hands the time it did not use to the next.
class Sequence : public ActionInterval {
public:
    /// A sequence of the given actions (nullptr entries are skipped).
    template <class... Actions>
    static Sequence* create(Actions*... actions) {
        return createWithVector({static_cast<FiniteTimeAction*>(actions)...});
    }
    /// A sequence of the actions in the list.
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    double step(double dt) override;
    bool isDone() const override { return current_ >= actions_.size(); }
    void update(double t) override;
    FiniteTimeAction* reverse() const override;
    Vec2 remainingMove() const override;
    Vec2 wholeMove() const override;

private:
    double advance(double dt);

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
    double consumed_ = 0;
};

/// Runs actions side by side; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    template <class... Actions>
    static Spawn* create(Actions*... actions) {
        return createWithVector({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    double step(double dt) override;
    bool isDone() const override;
    void update(double t) override;
    FiniteTimeAction* reverse() const override;
    Vec2 remainingMove() const override;
    Vec2 wholeMove() const override;

private:
    double advance(double dt);

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    double consumed_ = 0;
};

/// Runs an action a number of times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    double step(double dt) override;
    bool isDone() const override { return count_ >= times_; }
    void update(double t) override;
    FiniteTimeAction* reverse() const override;

private:
    double advance(double dt);

    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 0;
    unsigned count_ = 0;
    bool innerStarted_ = false;
    double consumed_ = 0;
};

/// Runs an action again and again until it is stopped.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    double step(double dt) override;
    bool isDone() const override { return false; }

private:
    RefPtr<FiniteTimeAction> inner_;
};

}  // namespace engine
