#pragma once

#include <cmath>
#include <cstddef>

namespace engine {

// A gain that moves to its target in a straight line, one sample at a time: every change of
// loudness in the mixer goes through one, so nothing jumps and clicks.
class Ramp {
public:
    Ramp() = default;
    explicit Ramp(float value) : value_(value), target_(value) {}

    // Reaches `target` after `samples` steps (at once for 0 or fewer).
    void to(float target, float samples) {
        target_ = target;
        step_ = samples > 0.0F ? (target - value_) / samples : 0.0F;
        if (samples <= 0.0F) {
            value_ = target;
        }
    }
    float next() {
        value_ += step_;
        if ((step_ > 0.0F && value_ >= target_) || (step_ < 0.0F && value_ <= target_)) {
            value_ = target_;
            step_ = 0.0F;
        }
        return value_;
    }
    float value() const { return value_; }
    float target() const { return target_; }
    bool settled() const { return step_ == 0.0F; }
    // Steps left until the target.
    std::size_t remaining() const {
        return settled() ? 0 : static_cast<std::size_t>(std::ceil((target_ - value_) / step_));
    }

private:
    float value_ = 0.0F;
    float target_ = 0.0F;
    float step_ = 0.0F;
};

} // namespace engine
