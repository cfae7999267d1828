#pragma once

#include "game/minigames/MiniGameStage.h"

#include <vector>

namespace game {

// The mini-games the game is built with, one line each.
struct MiniGames {
    static std::vector<MiniGameListing> all();
};

} // namespace game
