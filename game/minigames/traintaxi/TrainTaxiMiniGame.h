#pragma once

#include "game/minigames/MiniGameStage.h"

namespace game {

// Mini-game 5 in the registry: the train taxi's sets, its fixed camera over the network, its bot.
struct TrainTaxiMiniGame {
    static MiniGameEntry build(const MiniGameStage& stage);
};

} // namespace game
