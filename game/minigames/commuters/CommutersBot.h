#pragma once

#include "game/bot/MiniGameBot.h"

namespace game {

// Holds the finger down while a bus is open and lifts it one child short of the bus's capacity (or
// when every waiting child is in), so the bus never bursts and every bus is nearly full. Like a
// player, it lets go when nobody has boarded for a while (children wedged in the crowd).
class CommutersBot : public MiniGameBot {
public:
    void play(BotFinger& finger) override;

private:
    static constexpr int patienceFrames = 300;

    int lastInside_ = -1;
    int framesWithoutBoarding_ = 0;
};

} // namespace game
