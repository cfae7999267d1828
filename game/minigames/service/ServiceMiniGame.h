#pragma once

#include "game/minigames/MiniGameStage.h"

namespace game {

// Mini-game 7 in the registry: the cafeteria counter, its fixed camera view, its order card, its bot.
struct ServiceMiniGame {
    static MiniGameEntry build(const MiniGameStage& stage);
};

} // namespace game
