#pragma once

#include "engine/core/Template.h"
#include "engine/math/Vector3.h"

namespace game {

// The bus, from primitives: a yellow body that swells and reddens as it fills, windows, wheels, the
// rear door, seats with seated children, and the pieces it bursts into. Its "Body" child is what
// the animations drive: backing in to the stop, then driving off.
class BusModel {
public:
    // The bus body's extent at the stop, from the door end; the doorway spans the width of the door.
    static constexpr float length = 8.6F;
    static constexpr float width = 2.5F;
    static constexpr float doorWidth = 2.1F;
    static constexpr float arrivalSeconds = 2.2F;
    static constexpr float leavingSeconds = 1.8F;

    static engine::Template bus();
};

} // namespace game
