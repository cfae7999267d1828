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

// The inactive mini-games have no place in the rotation (it passes over 9 and above): they are
// reached by name only, under these ids, which their reports to the level loop carry.
enum InactiveMiniGameId : int {
    Catch = 9,
    RopeJump = 10,
    PaperToss = 11,
    Exam = 12,
    SortIt = 13,
    DrawAround = 14,
};

// Every id a mini-game can be registered under: the rotation's and the inactive ones.
constexpr int miniGameSlots = 15;

} // namespace game
