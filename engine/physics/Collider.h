#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsMaterial.h"

#include <memory>

namespace engine {

class Rigidbody;

namespace detail {
struct ColliderState;
class PhysicsWorld;
} // namespace detail

// A solid shape or a trigger volume on its object. It belongs to the nearest enabled Rigidbody on
// its object or above and moves with it; without one it is static and follows its transform when
// moved. Triggers do not push: they report onTriggerEnter / onTriggerExit against colliders that
// belong to a body. Solids report onCollisionEnter / onCollisionExit when at least one side is a
// dynamic body. Events go to every component, enabled or not, of the collider's object and of its
// body's object while that object is active and not being destroyed. The shape scales with the
// object's lossy scale.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const;
    void setTrigger(bool trigger);
    const PhysicsMaterial& material() const;
    void setMaterial(const PhysicsMaterial& material);
    Vector3 center() const;
    void setCenter(Vector3 center);
    const ColliderShape& shape() const;

    // The body this collider belongs to while enabled; the nearest Rigidbody above otherwise.
    Rigidbody* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

protected:
    explicit Collider(const ColliderShape& shape);
    // Subclasses change their geometry through this; the world picks the change up at once.
    template <class Edit> void editShape(const Edit& edit) {
        edit(mutableShape());
        shapeChanged();
    }
    // False, with a log line, for a negative or non-finite size.
    bool acceptsLength(float value, const char* what) const;

private:
    friend class detail::PhysicsWorld;

    ColliderShape& mutableShape();
    void shapeChanged();

    std::unique_ptr<detail::ColliderState> state_;
};

} // namespace engine
