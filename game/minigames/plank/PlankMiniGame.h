#pragma once

#include "game/minigames/MiniGameStage.h"

namespace game {

// Mini-game 3 in the registry: the plank bridge's sets, its camera view and follow, its bot.
struct PlankMiniGame {
    static MiniGameEntry build(const MiniGameStage& stage);
};

} // namespace game
