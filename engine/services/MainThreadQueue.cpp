/*
 * Collects tasks under a lock and runs them in batches on the calling thread.
 */
#include "engine/services/MainThreadQueue.h"

#include <utility>

namespace engine {

void MainThreadQueue::post(Task task) {
    if (!task) {
        return;
    }
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

std::size_t MainThreadQueue::runPending() {
    std::vector<Task> batch;
    {
        std::lock_guard lock(mutex_);
        // Tasks run after the lock is released, so they may post again without deadlock.
        batch.swap(tasks_);
    }
    for (Task& task : batch) {
        task();
    }
    return batch.size();
}

} // namespace engine
