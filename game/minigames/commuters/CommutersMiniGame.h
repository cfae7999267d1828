#pragma once

#include "game/minigames/MiniGameStage.h"

namespace game {

// Mini-game 2 in the registry: the commuters stop, its camera view, its bot.
struct CommutersMiniGame {
    static MiniGameEntry build(const MiniGameStage& stage);
};

} // namespace game
