#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class SwipeDirection { Up, Down, Left, Right };

// One recognised swipe of the primary pointer.
struct Swipe {
    SwipeDirection direction = SwipeDirection::Up;
    Vector2 start;         // pixels: the press, or where the previous swipe of the same press fired
    Vector2 end;           // pixels: where the pointer was when the swipe was recognised
    float distance = 0.0F; // travel along the direction, in the unit of the detector's rule
};

} // namespace engine
