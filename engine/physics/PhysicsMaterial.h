#pragma once

namespace engine {

// Surface of a collider. Two touching surfaces use the mean of their values.
struct PhysicsMaterial {
    float friction = 0.6F;   // 0 slides freely
    float bounciness = 0.0F; // 0 does not bounce, 1 bounces back at full speed
};

} // namespace engine
