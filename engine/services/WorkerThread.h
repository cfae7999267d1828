#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace engine {

// One background thread running jobs in posting order. On destruction it asks for a stop, still
// runs every job already posted (each sees the stop request and can cut itself short), then joins.
class WorkerThread {
public:
    using Job = std::function<void(std::stop_token)>;

    WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;
    ~WorkerThread();

    void post(Job job);

private:
    void run(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::jthread thread_; // last: starts after the members it uses exist
};

} // namespace engine
