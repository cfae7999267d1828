#include "game/minigames/MiniGames.h"

#include "game/minigames/board/BoardMiniGame.h"
#include "game/minigames/commuters/CommutersMiniGame.h"
#include "game/minigames/inactive/drawaround/DrawAroundMiniGame.h"
#include "game/minigames/inactive/exam/ExamMiniGame.h"
#include "game/minigames/inactive/sortit/SortItMiniGame.h"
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
        {"railvex", &RailvexMiniGame::build},     {"board", &BoardMiniGame::build},
        {"commuters", &CommutersMiniGame::build}, {"plank", &PlankMiniGame::build},
        {"organize", &OrganizeMiniGame::build},   {"traintaxi", &TrainTaxiMiniGame::build},
        {"trainrush", &TrainRushMiniGame::build}, {"service", &ServiceMiniGame::build},
        {"ticket", &TicketMiniGame::build},       {"exam", &ExamMiniGame::build},
        {"sortit", &SortItMiniGame::build},       {"drawaround", &DrawAroundMiniGame::build},
    };
}

} // namespace game
