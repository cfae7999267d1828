#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

#include <memory>

namespace engine {

namespace detail {
struct BodyState;
class PhysicsWorld;
} // namespace detail

// A body moved by the physics world. Its shape is made of the solid colliders on its object and on
// descendants that have no body of their own. A dynamic body is simulated and writes its world
// placement back to its transform after every physics step; moving its transform by hand
// teleports it. A kinematic body follows its transform, pushes dynamic bodies and sets off
// triggers, but nothing pushes it. Angular values are in radians.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const;
    void setMass(float mass);
    bool isKinematic() const;
    // Switching to dynamic starts from the current world placement at rest.
    void setKinematic(bool kinematic);
    bool useGravity() const;
    void setUseGravity(bool useGravity);
    // Per second; 0 keeps the speed, large values stop the body within a step.
    float drag() const;
    void setDrag(float drag);
    float angularDrag() const;
    void setAngularDrag(float angularDrag);
    RigidbodyConstraints constraints() const;
    void setConstraints(RigidbodyConstraints constraints);

    // A kinematic body reports the velocity of its transform's motion over the last step.
    Vector3 velocity() const;
    void setVelocity(Vector3 velocity);
    Vector3 angularVelocity() const;
    void setAngularVelocity(Vector3 radiansPerSecond);
    // Where the mass is centred, in world space.
    Vector3 worldCenterOfMass() const;

    // Forces and torques act on dynamic bodies only and wake them.
    void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void addTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode = ForceMode::Force);

    // A sleeping body rests until something touches it, a force acts on it or it is woken.
    void sleep();
    void wakeUp();
    bool isSleeping() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class detail::PhysicsWorld;

    bool acceptsVector(Vector3 value, const char* what) const;
    bool acceptsAmount(float value, const char* what) const;
    void motionChanged();

    std::unique_ptr<detail::BodyState> state_;
};

} // namespace engine
