/*
 * Collects tasks under a mutex and runs them outside it: the list is swapped out first, so a
 * running task may post again without deadlock.
 */
#include "engine/core/MainThreadQueue.h"

namespace engine {

MainThreadQueue* MainThreadQueue::getInstance() {
    static MainThreadQueue queue;
    return &queue;
}

void MainThreadQueue::post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

void MainThreadQueue::runPending() {
    std::vector<std::function<void()>> running;
    {
        std::lock_guard lock(mutex_);
        running.swap(tasks_);
    }
    for (auto& task : running)
        task();
}

void MainThreadQueue::clear() {
    // Declared outside the locked block, so the tasks and their captures are destroyed after the
    // mutex is released.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(tasks_);
    }
}

std::size_t MainThreadQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

}  // namespace engine
