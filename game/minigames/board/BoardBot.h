#pragma once

#include "game/bot/MiniGameBot.h"

#include <cstddef>

namespace game {

// Scrubs the board in rows, top to bottom and back, with the finger held down: the same sweep
// paints it in the foam phase and wipes the foam off in the rinse phase.
class BoardBot : public MiniGameBot {
public:
    void play(BotFinger& finger) override;

private:
    static constexpr float stepPixels = 14.0F; // finger travel per frame
    std::size_t target_ = 0;
};

} // namespace game
