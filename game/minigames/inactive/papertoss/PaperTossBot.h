#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/bot/MiniGameBot.h"

namespace engine {
class Scene;
}

namespace game {

// Works out the side angle and strength that drop the ball into the bin and drags them in: a press,
// one slide, and a release, then waits for the next ball.
class PaperTossBot : public MiniGameBot {
public:
    explicit PaperTossBot(engine::Scene& scene) : scene_(scene) {}

    void play(BotFinger& finger) override;

    // Strength and side angle of a throw from `from` that comes down through `target`.
    struct Aim {
        float force = 0.0F;
        float side = 0.0F;
    };
    static Aim aimAt(engine::Vector3 from, engine::Vector3 target);

private:
    enum class Step { Wait, Slide, Release };

    engine::Scene& scene_;
    Step step_ = Step::Wait;
    engine::Vector2 slideTo_;
};

} // namespace game
