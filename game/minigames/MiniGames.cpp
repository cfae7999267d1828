#include "game/minigames/MiniGames.h"

#include "game/minigames/board/BoardMiniGame.h"
#include "game/minigames/commuters/CommutersMiniGame.h"
#include "game/minigames/inactive/catch/CatchMiniGame.h"
#include "game/minigames/inactive/drawaround/DrawAroundMiniGame.h"
#include "game/minigames/inactive/exam/ExamMiniGame.h"
#include "game/minigames/inactive/papertoss/PaperTossMiniGame.h"
#include "game/minigames/inactive/ropejump/RopeJumpMiniGame.h"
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
        {"railvex", &RailvexMiniGame::build},       // 0: the steam train run
        {"board", &BoardMiniGame::build},           // 1: board cleaning
        {"commuters", &CommutersMiniGame::build},   // 2: the commuters bus
        {"plank", &PlankMiniGame::build},           // 3: the plank bridge
        {"organize", &OrganizeMiniGame::build},     // 4: the lockers
        {"traintaxi", &TrainTaxiMiniGame::build},   // 5: the train taxi
        {"trainrush", &TrainRushMiniGame::build},   // 6: the train rush
        {"service", &ServiceMiniGame::build},       // 7: the cafeteria
        {"ticket", &TicketMiniGame::build},         // 8: the ticket gate
        {"catch", &CatchMiniGame::build},           // inactive: catch
        {"ropejump", &RopeJumpMiniGame::build},     // inactive: rope jump
        {"papertoss", &PaperTossMiniGame::build},   // inactive: paper toss
        {"exam", &ExamMiniGame::build},             // inactive: exam
        {"sortit", &SortItMiniGame::build},         // inactive: sort it
        {"drawaround", &DrawAroundMiniGame::build}, // inactive: draw around
    };
}

} // namespace game
