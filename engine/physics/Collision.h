#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// What a component learns about a contact in onCollisionEnter / onCollisionExit. The pointers are
// valid during the call; keep a Ref to hold on to anything longer.
struct Collision {
    Collider* collider = nullptr;       // the other collider
    GameObject* gameObject = nullptr;   // the other collider's object
    Rigidbody* rigidbody = nullptr;     // the body the other collider belongs to, if any
    Collider* thisCollider = nullptr;   // the collider of the receiving side
    Vector3 relativeVelocity;           // this side's body velocity minus the other's, before the step
    std::vector<ContactPoint> contacts; // empty on exit
};

} // namespace engine
