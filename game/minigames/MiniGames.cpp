#include "game/minigames/MiniGames.h"

#include "game/minigames/commuters/CommutersMiniGame.h"
#include "game/minigames/railvex/RailvexMiniGame.h"

namespace game {

std::vector<MiniGameListing> MiniGames::all() {
    return {
        {"railvex", &RailvexMiniGame::build},
        {"commuters", &CommutersMiniGame::build},
    };
}

} // namespace game
