#pragma once

#include "engine/math/Vector2.h"
#include "game/bot/MiniGameBot.h"

#include <optional>

namespace engine {
class Scene;
} // namespace engine

namespace game {

// Reads the pass and taps its digits on the keypad one by one, then the enter key; it waits while
// the queue walks and gives each tap a few frames to land before reading the typed digits again.
class TicketBot : public MiniGameBot {
public:
    explicit TicketBot(engine::Scene& scene) : scene_(scene) {}

    void play(BotFinger& finger) override;

private:
    static constexpr int settleFrames = 3;

    // The key's centre on the screen; digit -1 is the enter key.
    std::optional<engine::Vector2> keyOnScreen(int digit) const;

    engine::Scene& scene_;
    int wait_ = 0;
};

} // namespace game
