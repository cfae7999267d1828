#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks an object of a Railvex level that goes when the level is rebuilt.
class TrainPiece : public engine::Component {};

} // namespace game
