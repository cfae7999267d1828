#pragma once

#include "game/minigames/MiniGameStage.h"

namespace game {

// Mini-game 8 in the registry: the gate set, its fixed camera view and its bot.
struct TicketMiniGame {
    static MiniGameEntry build(const MiniGameStage& stage);
};

} // namespace game
