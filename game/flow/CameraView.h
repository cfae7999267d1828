#pragma once

#include "engine/math/Vector3.h"

namespace game {

// How the camera films one mini-game: world position and Euler angles, fields of view on ordinary and
// on tall screens, the renderer's shadow distance, and the end of its opening move.
struct CameraView {
    engine::Vector3 position;
    engine::Vector3 rotation;
    engine::Vector3 finalPosition;
    float fieldOfView = 60.0F;
    float fieldOfViewTall = 60.0F;
    float shadowDistance = 60.0F;
};

// Which follow rule runs while the mini-game is on: none, the Railvex train's rigid offset, the
// train rush's offset at a fixed sideways position, or the plank train's smoothed offset with its
// sideways nudge.
enum class CameraFollow { Fixed, Train, Rush, Plank };

} // namespace game
