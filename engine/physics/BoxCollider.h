#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, in the object's local axes.
class BoxCollider : public Collider {
public:
    BoxCollider();

    Vector3 size() const { return shape().size; }
    void setSize(Vector3 size);
};

} // namespace engine
