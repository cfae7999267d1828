#pragma once

#include <chrono>

namespace platform {

// Frame deadlines one period apart, kept on a fixed schedule: a frame that ends late or a sleep that
// overshoots is made up by the next one, so the rate holds at the target instead of drifting above
// it (sleeps rounded down) or below it. A game that fell behind by more than a frame starts over from
// now rather than racing to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // When the frame ending at `now` should hand over to the next.
    Clock::time_point deadline(int targetFps, Clock::time_point now);

private:
    Clock::time_point last_{};
    bool started_ = false;
};

} // namespace platform
