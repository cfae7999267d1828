/*
 * Advances a stored deadline by one period per call.
 */
#include "platform/sdl/FramePacer.h"

namespace platform {

FramePacer::Clock::time_point FramePacer::deadline(int targetFps, Clock::time_point now) {
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFps));
    Clock::time_point next = last_ + period;
    // At 50 fps with last_ at 0 ms, a `now` of 35 still yields 20, but 45 restarts the schedule at
    // 45.
    if (!started_ || next + period < now) {
        next = now;
        started_ = true;
    }
    last_ = next;
    return next;
}

} // namespace platform
