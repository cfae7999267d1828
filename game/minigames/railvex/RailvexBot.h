#pragma once

#include "game/bot/MiniGameBot.h"

namespace game {

// Drives the train with one finger on the lever: slides it to a steady setting that is fast and never
// hot enough to overheat, lifting and pressing again lower down when the finger runs out of screen.
class RailvexBot : public MiniGameBot {
public:
    void play(BotFinger& finger) override;

private:
    static constexpr float lever = 0.55F;
};

} // namespace game
