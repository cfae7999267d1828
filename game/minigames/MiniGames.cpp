#include "game/minigames/MiniGames.h"

#include "game/minigames/railvex/RailvexMiniGame.h"
#include "game/minigames/service/ServiceMiniGame.h"

namespace game {

std::vector<MiniGameListing> MiniGames::all() {
    return {
        {"railvex", &RailvexMiniGame::build},
        {"service", &ServiceMiniGame::build},
    };
}

} // namespace game
