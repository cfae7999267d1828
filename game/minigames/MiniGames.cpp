#include "game/minigames/MiniGames.h"

#include "game/minigames/organize/OrganizeMiniGame.h"
#include "game/minigames/railvex/RailvexMiniGame.h"

namespace game {

std::vector<MiniGameBuild> MiniGames::all() {
    return {
        &RailvexMiniGame::build,
        &OrganizeMiniGame::build,
    };
}

} // namespace game
