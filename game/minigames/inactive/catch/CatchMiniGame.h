#pragma once

#include "game/minigames/MiniGameStage.h"

namespace game {

// The catch chase's registration: its set, its manager and its bot.
struct CatchMiniGame {
    static MiniGameEntry build(const MiniGameStage& stage);
};

} // namespace game
