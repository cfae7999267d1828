/*
 * Runs posted jobs one at a time on a single thread; mutex_ guards the queue, and wake_ signals
 * new work or a stop.
 */
#include "engine/services/WorkerThread.h"

#include <utility>

namespace engine {

WorkerThread::WorkerThread() : thread_([this](std::stop_token stop) { run(std::move(stop)); }) {}

WorkerThread::~WorkerThread() {
    {
        // Under the lock, the stop cannot slip in between the worker's check and its sleep, which
        // would lose the wake-up.
        std::lock_guard lock(mutex_);
        thread_.request_stop();
    }
    wake_.notify_one();
    thread_.join();
}

void WorkerThread::post(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerThread::run(std::stop_token stop) {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return !jobs_.empty() || stop.stop_requested(); });
            // Empty after the wait means a stop was requested and the queue is drained.
            if (jobs_.empty()) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs unlocked, so a job can itself call post().
        job(stop);
    }
}

} // namespace engine
