#pragma once

#include "game/minigames/MiniGameStage.h"

namespace game {

// The rope jump's registration: its set, its manager and its bot.
struct RopeJumpMiniGame {
    static MiniGameEntry build(const MiniGameStage& stage);
};

} // namespace game
