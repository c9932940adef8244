#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// The one background loader thread. Each job's `work` runs on that thread (file reads,
/// decoding, parsing: nothing that touches the scene), then its `done` runs on the main
/// thread during a later Director::step. Jobs run and complete in the order they were asked for.
class AsyncLoader {
public:
    /// The one loader (its thread starts with the first job).
    static AsyncLoader* getInstance();
    ~AsyncLoader();

    /// Queues a job: `work` on the loader thread, then `done` on the main thread.
    void run(std::function<void()> work, std::function<void()> done);
    /// Calls `done` on the main thread once every job queued before it has completed.
    void whenDone(std::function<void()> done) { run(nullptr, std::move(done)); }
    /// Drops the jobs not yet started, waits for the running one and joins the thread; its
    /// completion still arrives. The next job starts a new thread.
    void shutdown();
    /// Waits until every queued job has done its work (its completion may still be pending).
    void waitUntilIdle();

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
    };

    AsyncLoader();
    void workerLoop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
