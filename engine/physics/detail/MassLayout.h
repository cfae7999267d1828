#pragma once

#include "engine/physics/detail/Pose.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <vector>

namespace engine::detail {

// One solid collider of a body: its shape, where it sits in the body object's unscaled frame,
// and its volume (mass spreads over the parts by volume).
struct ShapePart {
    btCollisionShape* shape = nullptr;
    Pose pose;
    float volume = 0.0F;
};

// Centre of mass and inertia of a body made of parts.
struct MassLayout {
    Pose frame;                   // the Bullet body's frame in the object's unscaled frame
    Vector3 unitInertia;          // principal inertia for a mass of 1, in `frame`
    std::vector<Pose> childPoses; // each part in `frame` (compound bodies)

    static MassLayout of(const std::vector<ShapePart>& parts);

private:
    static MassLayout combine(const std::vector<ShapePart>& parts);
};

} // namespace engine::detail
