#pragma once

#include "engine/math/Vector3.h"
#include "game/bot/MiniGameBot.h"

namespace engine {
class Scene;
}

namespace game {

// Chases the nearest free kid with the stick, steering round the teachers it comes near.
class CatchBot : public MiniGameBot {
public:
    explicit CatchBot(engine::Scene& scene) : scene_(scene) {}

    void play(BotFinger& finger) override;

private:
    // The way to walk on the ground, or zero when there is no kid left to chase.
    engine::Vector3 wantedWay() const;

    engine::Scene& scene_;
};

} // namespace game
