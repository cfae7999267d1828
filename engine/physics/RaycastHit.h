#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// Where a ray met a collider. The pointers stay valid until the end of the frame.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0F;
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr; // the body the collider belongs to, if any
};

} // namespace engine
