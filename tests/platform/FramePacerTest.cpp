#include "platform/sdl/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using platform::FramePacer;
using namespace std::chrono_literals;

// Frames of `work` each, the sleep to every deadline overshooting by `oversleep`: the frames of one
// second, by the pacer's deadlines.
int framesInOneSecond(FramePacer::Clock::duration work, FramePacer::Clock::duration oversleep) {
    FramePacer pacer;
    FramePacer::Clock::time_point now{};
    const auto end = now + 1s;
    int frames = 0;
    while (now < end) {
        now += work;
        const auto deadline = pacer.deadline(60, now);
        now = std::max(now, deadline) + oversleep;
        ++frames;
    }
    return frames;
}

TEST(FramePacer, HoldsSixtyFramesASecondWhateverTheWorkAndTheSleepsOvershoot) {
    for (const auto oversleep : {0us, 300us, 900us}) {
        SCOPED_TRACE(oversleep.count());
        EXPECT_NEAR(framesInOneSecond(4ms, oversleep), 60, 1);
        EXPECT_NEAR(framesInOneSecond(15ms, oversleep), 60, 1);
    }
}

TEST(FramePacer, AfterAStallItStartsOverInsteadOfRacing) {
    FramePacer pacer;
    FramePacer::Clock::time_point now{};
    pacer.deadline(60, now);
    now += 500ms; // a long stall
    EXPECT_EQ(pacer.deadline(60, now), now);
    const auto next = pacer.deadline(60, now + 1ms);
    EXPECT_GT(next, now + 16ms);
}

} // namespace
