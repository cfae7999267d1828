#pragma once

#include "game/minigames/MiniGameStage.h"

namespace game {

// Mini-game 0 in the registry: the train run's set, its camera view and follow, its hearts, its bot.
struct RailvexMiniGame {
    static MiniGameEntry build(const MiniGameStage& stage);
};

} // namespace game
