#include "game/minigames/MiniGames.h"

#include "game/minigames/organize/OrganizeMiniGame.h"
#include "game/minigames/railvex/RailvexMiniGame.h"
#include "game/minigames/service/ServiceMiniGame.h"
#include "game/minigames/ticket/TicketMiniGame.h"
#include "game/minigames/trainrush/TrainRushMiniGame.h"

namespace game {

std::vector<MiniGameListing> MiniGames::all() {
    return {
        {"railvex", &RailvexMiniGame::build},     {"organize", &OrganizeMiniGame::build},
        {"trainrush", &TrainRushMiniGame::build}, {"service", &ServiceMiniGame::build},
        {"ticket", &TicketMiniGame::build},
    };
}

} // namespace game
