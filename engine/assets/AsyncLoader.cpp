#include "engine/assets/AsyncLoader.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

AsyncLoader* AsyncLoader::getInstance() {
    static AsyncLoader loader;
    return &loader;
}

AsyncLoader::AsyncLoader() {
    // Built first, the queue is destroyed after the loader, whose last job may post to it.
    MainThreadQueue::getInstance();
}

AsyncLoader::~AsyncLoader() {
    shutdown();
}

void AsyncLoader::run(std::function<void()> work, std::function<void()> done) {
    std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(work), std::move(done)});
    if (!worker_.joinable()) {
        stopping_ = false;
        worker_ = std::thread([this] { workerLoop(); });
    }
    wake_.notify_one();
}

void AsyncLoader::shutdown() {
    std::thread finishing;
    {
        std::lock_guard lock(mutex_);
        jobs_.clear();
        stopping_ = true;
        finishing.swap(worker_);
    }
    wake_.notify_all();
    if (finishing.joinable())
        finishing.join();
}

void AsyncLoader::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void AsyncLoader::workerLoop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_)
            break;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();

        if (job.work)
            job.work();
        // The work's captures and whatever it made and did not keep die here, on this thread,
        // before the main thread can see the results.
        job.work = nullptr;
        AutoreleasePool::getInstance().clear();
        MainThreadQueue::getInstance()->post(std::move(job.done));

        lock.lock();
        busy_ = false;
        if (jobs_.empty())
            idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}

}  // namespace engine
