#pragma once

#include "game/bot/MiniGameBot.h"

namespace engine {
class Scene;
} // namespace engine

namespace game {

// Keeps its finger on the paper while the drawing is played: the pencil draws each stroke as soon as
// it has glided to its start.
class DrawAroundBot : public MiniGameBot {
public:
    explicit DrawAroundBot(engine::Scene& scene) : scene_(scene) {}

    void play(BotFinger& finger) override;

private:
    engine::Scene& scene_;
};

} // namespace game
