#pragma once

#include "game/minigames/MiniGameStage.h"

namespace game {

// The paper toss's registration: its set, its manager and its bot.
struct PaperTossMiniGame {
    static MiniGameEntry build(const MiniGameStage& stage);
};

} // namespace game
