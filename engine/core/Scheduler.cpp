/*
 * Runs node updates and keyed timers from one update call per frame. Scheduling appends an entry
 * and cancelling marks it dead; update runs the live ones and purges the dead at its end, so
 * indices stay valid while callbacks change the lists. Entries carry the frame they were made in
 * and are skipped during it. Targets are plain pointers, so a node has to be unscheduled before it
 * is destroyed.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Assert.h"

namespace engine {
namespace {
// A node being destroyed has cancelled its entries already; one made now would outlive it.
constexpr const char* kDeadTarget = "a schedule for a node being destroyed";
// Frame times are sums of float steps; a deadline reached up to this much early counts as
// reached, so a 0.3 s wait ends on the 18th frame of 1/60 s and not the 19th.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

bool Scheduler::isActive(const Node* target) {
    // A null target stands for work tied to no node, which nothing can pause.
    return target == nullptr || (target->isRunning() && !target->isPaused());
}

void Scheduler::scheduleUpdate(Node* target, int priority) {
    PAWPOP_ASSERT(target && target->getReferenceCount() > 0, kDeadTarget);
    for (UpdateEntry& entry : updates_) {
        if (entry.alive && entry.target == target) {
            // Scheduling again changes just the priority; the entry keeps its place among equals
            // and does not wait a frame.
            entry.priority = priority;
            updatesUnsorted_ = true;
            return;
        }
    }
    updates_.push_back({target, priority, nextUpdateOrder_++, frame_, true});
    updatesUnsorted_ = true;
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (UpdateEntry& entry : updates_) {
        if (entry.target == target && entry.alive) {
            entry.alive = false;
            needsPurge_ = true;
        }
    }
}

void Scheduler::schedule(ScheduleCallback callback, Node* target, float interval, unsigned repeat,
                         float delay, const std::string& key) {
    PAWPOP_ASSERT(!target || target->getReferenceCount() > 0, kDeadTarget);
    PAWPOP_ASSERT(callback, "a schedule with no callback");
    // The replaced timer is marked dead and the new one starts at the end of the list with no time
    // elapsed.
    unschedule(key, target);
    auto timer = std::make_unique<Timer>();
    timer->callback = std::move(callback);
    timer->target = target;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    timer->createdInFrame = frame_;
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, Node* target) {
    for (auto& timer : timers_) {
        if (timer->alive && timer->target == target && timer->key == key) {
            timer->alive = false;
            needsPurge_ = true;
        }
    }
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    for (auto& timer : timers_) {
        if (timer->alive && timer->target == target) {
            timer->alive = false;
            needsPurge_ = true;
        }
    }
    unscheduleUpdate(target);
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const auto& timer) {
        return timer->alive && timer->target == target && timer->key == key;
    });
}

void Scheduler::update(float dt) {
    if (updatesUnsorted_) {
        std::stable_sort(updates_.begin(), updates_.end(), [](const UpdateEntry& a, const UpdateEntry& b) {
            return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
        });
        updatesUnsorted_ = false;
    }

    // Per-node updates. Indices, not iterators: an update may schedule more.
    const std::size_t updateCount = updates_.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        if (!updates_[i].alive || updates_[i].createdInFrame == frame_ || !isActive(updates_[i].target))
            continue;
        // The entry is not touched after this call: an update that schedules another node can
        // reallocate updates_.
        RefPtr<Node> keepAlive(updates_[i].target);
        keepAlive->update(dt);
    }

    // Keyed callbacks, in the order they were scheduled.
    const std::size_t timerCount = timers_.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        // The timer is allocated on its own and purge waits for the end of update, so this pointer
        // holds even if a callback makes timers_ grow.
        Timer* timer = timers_[i].get();
        if (!timer->alive || timer->createdInFrame == frame_ || !isActive(timer->target))
            continue;
        timer->elapsed += dt;
        // The first call waits for the delay, or for the interval when there is no delay. With
        // delay 0.5 and interval 0.2 the calls fall due at 0.5, 0.7 and 0.9 s.
        const double due =
            timer->timesCalled == 0 ? (timer->delay > 0 ? timer->delay : timer->interval) : timer->interval;
        if (timer->elapsed + kTimeEpsilon < due)
            continue;

        const double sinceLast = timer->elapsed;
        // Time beyond the deadline counts towards the next call: 0.13 s elapsed against 0.1 due
        // leaves 0.03. The clamp covers a deadline accepted slightly early, which would leave a
        // tiny negative rest.
        timer->elapsed = std::max(0.0, timer->elapsed - due);
        ++timer->timesCalled;
        // With repeat 2 the third call is the last, since 3 > 2.
        const bool last = timer->repeat != kRepeatForever && timer->timesCalled > timer->repeat;
        if (last) {
            // Dead before the callback runs, so isScheduled already answers false inside the last
            // call.
            timer->alive = false;
            needsPurge_ = true;
        }
        // The callback may cancel itself or others, or destroy its node: keep both alive.
        RefPtr<Node> keepAlive(timer->target);
        ScheduleCallback callback = last ? std::move(timer->callback) : timer->callback;
        callback(static_cast<float>(sinceLast));
    }
    if (needsPurge_)
        purge();
}

void Scheduler::purge() {
    std::erase_if(timers_, [](const auto& timer) { return !timer->alive; });
    std::erase_if(updates_, [](const UpdateEntry& entry) { return !entry.alive; });
    needsPurge_ = false;
}

}  // namespace engine
