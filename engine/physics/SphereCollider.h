#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball around `center`; a non-uniform scale uses its largest axis.
class SphereCollider : public Collider {
public:
    SphereCollider();

    float radius() const { return shape().radius; }
    void setRadius(float radius);
};

} // namespace engine
