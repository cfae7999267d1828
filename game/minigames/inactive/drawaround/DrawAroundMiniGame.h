#pragma once

#include "game/minigames/MiniGameStage.h"

namespace game {

// The inactive draw-around game in the registry, reached by name only: its desk, its fixed camera
// view over the paper and its bot.
struct DrawAroundMiniGame {
    static MiniGameEntry build(const MiniGameStage& stage);
};

} // namespace game
