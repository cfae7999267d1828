#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {

void Clock::beginFrame(float realSeconds) {
    unscaledDeltaTime_ = std::clamp(realSeconds, 0.0F, maximumDeltaTime);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    accumulator_ += deltaTime_;
}

bool Clock::takeFixedStep() {
    // A small tolerance keeps 0.02 s frames from skipping a step through rounding.
    if (accumulator_ + 1e-6 < fixedDeltaTime_) {
        inFixedStep_ = false;
        return false;
    }
    accumulator_ -= fixedDeltaTime_;
    fixedTime_ += fixedDeltaTime_;
    inFixedStep_ = true;
    return true;
}

} // namespace engine
