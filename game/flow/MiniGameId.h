#pragma once

namespace game {

// The mini-game of a level. Any other value, and an id without a registered mini-game, plays the
// Railvex run.
enum MiniGameId : int {
    Railvex = 0,
    Board = 1,
    Commuters = 2,
    Plank = 3,
    Organize = 4,
    TrainTaxi = 5,
    TrainRush = 6,
    Service = 7,
    Ticket = 8,
};

constexpr int miniGameCount = 9;

} // namespace game
