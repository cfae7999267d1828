#include "game/minigames/MiniGames.h"

#include "game/minigames/plank/PlankMiniGame.h"
#include "game/minigames/railvex/RailvexMiniGame.h"

namespace game {

std::vector<MiniGameListing> MiniGames::all() {
    return {
        {"railvex", &RailvexMiniGame::build},
        {"plank", &PlankMiniGame::build},
    };
}

} // namespace game
