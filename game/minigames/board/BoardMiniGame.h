#pragma once

#include "game/minigames/MiniGameStage.h"

namespace game {

// Mini-game 1 in the registry: the board-cleaning set, its fixed camera view and its bot.
struct BoardMiniGame {
    static MiniGameEntry build(const MiniGameStage& stage);
};

} // namespace game
