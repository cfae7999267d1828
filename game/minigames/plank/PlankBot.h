#pragma once

#include "game/bot/MiniGameBot.h"

namespace game::plank {

// Lays every plank with one hold: presses once the train waits at a gap and lets go when the plank
// has grown to the middle of the gap's accepted range.
class PlankBot : public MiniGameBot {
public:
    void play(BotFinger& finger) override;

private:
    int heldFrames_ = 0;
};

} // namespace game::plank
