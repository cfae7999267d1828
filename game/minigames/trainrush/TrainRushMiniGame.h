#pragma once

#include "game/minigames/MiniGameStage.h"

namespace game {

// The train rush's entry in the game's list of mini-games.
class TrainRushMiniGame {
public:
    static MiniGameEntry build(const MiniGameStage& stage);
};

} // namespace game
