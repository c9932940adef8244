#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

/// Runs per-node updates and keyed callbacks, once per frame, on the main thread.
///
/// A callback belongs to a node (or to no node, for engine services such as the loader):
/// it waits while its node is paused or outside the running scene, and is cancelled when
/// the node is cleaned up or destroyed. Callbacks added during a frame first run on the next.
class Scheduler {
public:
    static constexpr unsigned kRepeatForever = 0xFFFFFFFFu;

    /// Calls `target->update(dt)` every frame; lower priorities run first.
    void scheduleUpdate(Node* target, int priority);
    /// Stops the per-frame update of `target`.
    void unscheduleUpdate(Node* target);
    /// Calls `callback` after `delay`, then every `interval` seconds, `repeat` more times
    /// (kRepeatForever for ever). A pending callback with the same target and key is replaced.
    void schedule(ScheduleCallback callback, Node* target, float interval, unsigned repeat, float delay,
                  const std::string& key);
    /// Cancels the callback of `target` with this key.
    void unschedule(const std::string& key, Node* target);
    /// Cancels every callback and the update of `target`.
    void unscheduleAllForTarget(Node* target);
    /// True while the callback of `target` with this key is pending.
    bool isScheduled(const std::string& key, const Node* target) const;

    /// Marks the start of a frame: what is scheduled from now until the next frame (by the
    /// frame's actions, say) starts counting with the next frame, not this one.
    void beginFrame() { ++frame_; }
    /// Advances every update and callback by `dt` seconds.
    void update(float dt);

private:
    struct Timer {
        ScheduleCallback callback;
        Node* target = nullptr;
        std::string key;
        double interval = 0;
        double delay = 0;
        double elapsed = 0;
        unsigned repeat = 0;  // further calls after the first
        unsigned timesCalled = 0;
        std::uint64_t createdInFrame = 0;
        bool alive = true;
    };
    struct UpdateEntry {
        Node* target = nullptr;
        int priority = 0;
        std::uint64_t order = 0;
        std::uint64_t createdInFrame = 0;
        bool alive = true;
    };

    static bool isActive(const Node* target);
    void purge();

    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<UpdateEntry> updates_;
    std::uint64_t nextUpdateOrder_ = 0;
    bool updatesUnsorted_ = false;
    bool needsPurge_ = false;
    std::uint64_t frame_ = 0;  // 0 until the first frame begins
};

}  // namespace engine
