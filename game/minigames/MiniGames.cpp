#include "game/minigames/MiniGames.h"

#include "game/minigames/railvex/RailvexMiniGame.h"
#include "game/minigames/ticket/TicketMiniGame.h"

namespace game {

std::vector<MiniGameBuild> MiniGames::all() {
    return {
        &RailvexMiniGame::build,
        &TicketMiniGame::build,
    };
}

} // namespace game
