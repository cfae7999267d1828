#pragma once

#include "game/minigames/MiniGameStage.h"

namespace game {

// The inactive sort-it puzzle in the registry, reached by name only: its room, its fixed camera view
// and its bot.
struct SortItMiniGame {
    static MiniGameEntry build(const MiniGameStage& stage);
};

} // namespace game
