#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A cylinder with round ends along one local axis; `height` runs from end to end and is never less
// than the diameter.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider();

    float radius() const { return shape().radius; }
    void setRadius(float radius);
    float height() const { return shape().height; }
    void setHeight(float height);
    Axis direction() const { return shape().direction; }
    void setDirection(Axis axis);
};

} // namespace engine
