#pragma once

#include "engine/math/Vector2.h"
#include "game/bot/MiniGameBot.h"

#include <optional>

namespace engine {
class Scene;
} // namespace engine

namespace game {

// Aims at the next unfinished neighbour and holds the mark there while every teacher shown faces the
// board, letting go before any of them turns round.
class ExamBot : public MiniGameBot {
public:
    static constexpr float safetySeconds = 0.35F;

    explicit ExamBot(engine::Scene& scene) : scene_(scene) {}

    void play(BotFinger& finger) override;

    // The shortest time until a shown teacher looks at the class; 0 while one does.
    static float secondsUntilLooked();

private:
    std::optional<engine::Vector2> aimAtNextNeighbour() const;

    engine::Scene& scene_;
};

} // namespace game
