#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Hands work from service threads to the main thread. Any thread may post; the frame loop calls
// runPending() once per frame, so every service notification runs on the main thread.
// The queue must outlive every service that posts into it.
class MainThreadQueue {
public:
    using Task = std::function<void()>;

    void post(Task task);

    // Runs the tasks posted before this call, in posting order, and returns how many ran.
    // Tasks posted while they run wait for the next call.
    std::size_t runPending();

private:
    std::mutex mutex_;
    std::vector<Task> tasks_;
};

} // namespace engine
