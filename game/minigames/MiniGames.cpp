#include "game/minigames/MiniGames.h"

#include "game/minigames/railvex/RailvexMiniGame.h"
#include "game/minigames/traintaxi/TrainTaxiMiniGame.h"

namespace game {

std::vector<MiniGameListing> MiniGames::all() {
    return {
        {"railvex", &RailvexMiniGame::build},
        {"traintaxi", &TrainTaxiMiniGame::build},
    };
}

} // namespace game
