#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Work handed to the main thread from other threads (the loader's completions). The
/// director runs what is pending at the start of every step, in the order it was posted.
class MainThreadQueue {
public:
    /// The one queue.
    static MainThreadQueue* getInstance();

    /// Queues a task for the main thread (any thread may call it).
    void post(std::function<void()> task);
    /// Runs every task posted so far, in order (main thread; Director::step calls it).
    /// Tasks posted while they run wait for the next call.
    void runPending();
    /// Drops every pending task without running it.
    void clear();
    /// Number of tasks waiting.
    std::size_t pendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace engine
