#pragma once

#include "engine/services/MainThreadQueue.h"

#include <chrono>
#include <functional>
#include <thread>

namespace engine::test {

// Plays the frame loop's part: runs the queue's pending tasks until `done` holds or time runs out.
// Returns whether `done` held.
inline bool pumpUntil(MainThreadQueue& queue, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        queue.runPending();
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace engine::test
