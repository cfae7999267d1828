#pragma once

#include "game/bot/MiniGameBot.h"

namespace engine {
class Scene;
}

namespace game {

// Jumps once per swing, a little before the rope reaches the feet, so the jump spans the sweep.
class RopeJumpBot : public MiniGameBot {
public:
    explicit RopeJumpBot(engine::Scene& scene) : scene_(scene) {}

    void play(BotFinger& finger) override;

private:
    engine::Scene& scene_;
    bool tookOff_ = false; // in this swing
};

} // namespace game
