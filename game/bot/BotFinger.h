#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class Scene;
struct Screen;
} // namespace engine

namespace game {

// The bot's one finger on the screen: taps that last a couple of frames, presses, slides and lifts.
// Call frame() once before every frame.
class BotFinger {
public:
    explicit BotFinger(engine::Scene& scene) : scene_(scene) {}

    void frame();
    void tap(engine::Vector2 at);
    void press(engine::Vector2 at);
    void moveTo(engine::Vector2 at);
    void release();
    bool held() const { return holding_; }
    engine::Vector2 position() const { return at_; }
    const engine::Screen& screen() const;

private:
    static constexpr int tapFrames = 2;

    engine::Scene& scene_;
    engine::Vector2 at_;
    bool holding_ = false;
    int framesUntilRelease_ = -1;
};

} // namespace game
