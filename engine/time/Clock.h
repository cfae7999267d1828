#pragma once

#include <cstdint>

namespace engine {

// Simulated game time. Nothing in the game reads the wall clock; the frame loop feeds real (or, in
// tests and the bot, simulated) frame lengths in.
class Clock {
public:
    static constexpr float defaultFixedStep = 0.02F;

    // Inside a physics step this is the step length; elsewhere the scaled frame time.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float frameDeltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float step) { fixedDeltaTime_ = step; }
    // Scaled seconds since the scene started; inside a physics step, the time of that step.
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0F ? 0.0F : scale; }
    std::int64_t frameCount() const { return frameCount_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    bool inFixedStep() const { return inFixedStep_; }

    // Frame loop only.
    void beginFrame(float realSeconds);
    bool takeFixedStep();
    void endFixedSteps() { inFixedStep_ = false; }
    void endFrame() { ++frameCount_; }

private:
    static constexpr float maximumDeltaTime = 1.0F / 3.0F; // a long stall is not replayed in full

    float deltaTime_ = 0.0F;
    float unscaledDeltaTime_ = 0.0F;
    float fixedDeltaTime_ = defaultFixedStep;
    float timeScale_ = 1.0F;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    double accumulator_ = 0.0;
    std::int64_t frameCount_ = 0;
    int targetFrameRate_ = 60;
    bool inFixedStep_ = false;
};

} // namespace engine
