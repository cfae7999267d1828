#pragma once

#include "game/minigames/MiniGameStage.h"

namespace game {

// The inactive exam in the registry, reached by name only: the classroom, its fixed camera view and
// its bot.
struct ExamMiniGame {
    static MiniGameEntry build(const MiniGameStage& stage);
};

} // namespace game
