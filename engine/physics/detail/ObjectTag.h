#pragma once

#include <cstdint>

namespace engine {
class Collider;
class Rigidbody;
} // namespace engine

namespace engine::detail {

enum class Motion : std::uint8_t { Static, Kinematic, Dynamic };

// What the broadphase filter and the event code know about a Bullet object: the user pointer of
// every object we add to the world points at one of these.
struct ObjectTag {
    Collider* collider = nullptr; // a collider with an object of its own (static solids, all triggers)
    Rigidbody* body = nullptr;    // the body this object is, or moves with
    Motion motion = Motion::Static;
    bool trigger = false;
    int layer = 0;
};

} // namespace engine::detail
