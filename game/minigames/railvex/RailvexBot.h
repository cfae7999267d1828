#pragma once

#include "game/bot/MiniGameBot.h"

namespace engine {
class Scene;
}

namespace game {

class TrainCarsObstacle;

// Drives the train with one finger on the lever, as a careful player: a steady setting that is never
// hot enough to overheat, timed through level crossings (a burst of power from a cool engine, or a
// stop while the cars pass); it lifts and presses again when the finger runs out of screen.
class RailvexBot : public MiniGameBot {
public:
    explicit RailvexBot(engine::Scene& scene) : scene_(scene) {}

    void play(BotFinger& finger) override;

private:
    static constexpr float cruise = 0.6F;

    // Seconds from now until the train's nose enters a crossing's car lane and its tail leaves it;
    // negative `enter` when it stops short.
    struct Passage {
        float enter = -1.0F;
        float leave = -1.0F;
    };

    float wantedLever() const;
    static Passage passage(float lever, float gap, float speed);
    static bool crosses(float z, float heading, float delay, const Passage& through);
    static bool carInTheWay(const TrainCarsObstacle& crossing, const Passage& through);

    engine::Scene& scene_;
};

} // namespace game
