#pragma once

#include "engine/physics/Physics.h"

namespace game {

// The physics layers of the board set: the foam ray sees only the board, the washer ray the tray and
// the board, and the foam's crowding test only the bubbles.
struct BoardLayers {
    static constexpr int board = 8;
    static constexpr int tray = 9;
    static constexpr int bubbles = 10;

    static constexpr int boardMask = engine::Physics::layerBit(board);
    static constexpr int trayMask = engine::Physics::layerBit(tray) | engine::Physics::layerBit(board);
    static constexpr int bubblesMask = engine::Physics::layerBit(bubbles);
};

} // namespace game
