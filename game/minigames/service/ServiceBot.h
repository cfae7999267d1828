#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/bot/MiniGameBot.h"

namespace engine {
class Scene;
} // namespace engine

namespace game {

class ServiceObject;

// Serves the order with one finger: drags each ordered food onto the tray, then the tray up to the
// customer, sliding the finger a little every frame as a player would.
class ServiceBot : public MiniGameBot {
public:
    explicit ServiceBot(engine::Scene& scene) : scene_(scene) {}
    void play(BotFinger& finger) override;

private:
    static constexpr float stepPixels = 40.0F;

    void pickUp(BotFinger& finger);
    void slide(BotFinger& finger);
    void grab(BotFinger& finger, const ServiceObject& object, engine::Vector3 dropAt);
    engine::Vector2 onScreen(engine::Vector3 world) const;
    ServiceObject* food(int number) const;

    engine::Scene& scene_;
    engine::Vector2 target_;
};

} // namespace game
