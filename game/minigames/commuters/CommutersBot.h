#pragma once

#include "game/bot/MiniGameBot.h"

namespace game {

// Holds the finger down while a bus is open and lifts it one child short of the bus's capacity (or
// when every waiting child is in), so the bus never bursts and every bus is nearly full.
class CommutersBot : public MiniGameBot {
public:
    void play(BotFinger& finger) override;
};

} // namespace game
