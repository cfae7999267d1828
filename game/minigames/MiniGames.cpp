#include "game/minigames/MiniGames.h"

#include "game/minigames/railvex/RailvexMiniGame.h"
#include "game/minigames/trainrush/TrainRushMiniGame.h"

namespace game {

std::vector<MiniGameListing> MiniGames::all() {
    return {
        {"railvex", &RailvexMiniGame::build},
        {"trainrush", &TrainRushMiniGame::build},
    };
}

} // namespace game
