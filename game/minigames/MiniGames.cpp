#include "game/minigames/MiniGames.h"

#include "game/minigames/board/BoardMiniGame.h"
#include "game/minigames/commuters/CommutersMiniGame.h"
#include "game/minigames/inactive/catch/CatchMiniGame.h"
#include "game/minigames/inactive/papertoss/PaperTossMiniGame.h"
#include "game/minigames/inactive/ropejump/RopeJumpMiniGame.h"
#include "game/minigames/organize/OrganizeMiniGame.h"
#include "game/minigames/plank/PlankMiniGame.h"
#include "game/minigames/railvex/RailvexMiniGame.h"
#include "game/minigames/service/ServiceMiniGame.h"
#include "game/minigames/ticket/TicketMiniGame.h"
#include "game/minigames/trainrush/TrainRushMiniGame.h"
#include "game/minigames/traintaxi/TrainTaxiMiniGame.h"

namespace game {

std::vector<MiniGameListing> MiniGames::all() {
    return {
        {"railvex", &RailvexMiniGame::build},
        {"board", &BoardMiniGame::build},
        {"commuters", &CommutersMiniGame::build},
        {"plank", &PlankMiniGame::build},
        {"organize", &OrganizeMiniGame::build},
        {"traintaxi", &TrainTaxiMiniGame::build},
        {"trainrush", &TrainRushMiniGame::build},
        {"service", &ServiceMiniGame::build},
        {"ticket", &TicketMiniGame::build},
        {"catch", &CatchMiniGame::build},
        {"ropejump", &RopeJumpMiniGame::build},
        {"papertoss", &PaperTossMiniGame::build},
    };
}

} // namespace game
