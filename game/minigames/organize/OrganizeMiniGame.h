#pragma once

#include "game/minigames/MiniGameStage.h"

namespace game {

// Mini-game 4 in the registry: the lockers' set, the camera's opening move, the sorting bot.
struct OrganizeMiniGame {
    static MiniGameEntry build(const MiniGameStage& stage);
};

} // namespace game
