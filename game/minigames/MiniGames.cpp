#include "game/minigames/MiniGames.h"

#include "game/minigames/board/BoardMiniGame.h"
#include "game/minigames/railvex/RailvexMiniGame.h"

namespace game {

std::vector<MiniGameListing> MiniGames::all() {
    return {
        {"railvex", &RailvexMiniGame::build},
        {"board", &BoardMiniGame::build},
    };
}

} // namespace game
