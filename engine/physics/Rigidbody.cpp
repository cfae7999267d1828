/*
 * Keeps a body's settings in a BodyState and passes changes on to Bullet. Settings such as mass
 * and drag are stored first and reach the simulation through PhysicsWorld::reconfigure, which runs
 * only while state_->world is set; outside a world they just stay stored. Velocities, forces and
 * sleep act directly on the Bullet body, which exists from construction on. Numeric input goes
 * through acceptsVector or acceptsAmount before it is stored or applied, so a refused value is
 * logged and leaves the body as it was.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <cmath>
#include <string>

namespace engine {

using detail::fromBullet;
using detail::toBullet;

namespace {
// A body is never lighter than this: Bullet reads a zero mass as "never moves".
constexpr float minimumMass = 1e-7F;

// Continuous modes add to the force that Bullet integrates over the step; the other modes are
// impulses and change the velocity at once.
bool isContinuous(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration;
}

// These modes give the wanted change of motion itself. Callers multiply it by mass or inertia
// first, because Bullet divides by the same amount again.
bool ignoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

// The world inertia tensor applied to v: what turns an angular change into a torque.
btVector3 inertiaTimes(const btRigidBody& body, const btVector3& v) {
    const btMatrix3x3& basis = body.getWorldTransform().getBasis();
    const btVector3 local = v * basis; // into the body's axes
    const btVector3& inverse = body.getInvInertiaDiagLocal();
    // Bullet stores inverse inertia, so multiplying by inertia means dividing: a change of 3 about
    // an axis with inverse 0.5 needs a torque of 6. An inverse of 0 marks an axis that cannot
    // turn, and it yields 0 instead of a division by zero.
    const auto times = [](btScalar value, btScalar inv) { return inv != 0.0F ? value / inv : 0.0F; };
    const btVector3 scaled(times(local.x(), inverse.x()), times(local.y(), inverse.y()),
                           times(local.z(), inverse.z()));
    return basis * scaled;
}
} // namespace

Rigidbody::Rigidbody() : state_(std::make_unique<detail::BodyState>()) {}

Rigidbody::~Rigidbody() {
    // A body can be destroyed while still registered; it has to leave the world before state_
    // frees the Bullet body.
    if (state_->world != nullptr) {
        state_->world->remove(*this);
    }
}

void Rigidbody::onEnable() {
    scene().system<PhysicsSystem>().world().add(*this);
}

void Rigidbody::onDisable() {
    if (state_->world != nullptr) {
        state_->world->remove(*this);
    }
}

float Rigidbody::mass() const {
    return state_->mass;
}

void Rigidbody::setMass(float mass) {
    // NaN compares unequal to everything, so it gets past the first test and is turned down by
    // acceptsAmount.
    if (mass == state_->mass || !acceptsAmount(mass, "mass")) {
        return;
    }
    // Zero is accepted but stored as 1e-7, so mass() then reports that value and not 0.
    state_->mass = std::max(mass, minimumMass);
    motionChanged();
}

bool Rigidbody::isKinematic() const {
    return state_->kinematic;
}

void Rigidbody::setKinematic(bool kinematic) {
    if (kinematic == state_->kinematic) {
        return;
    }
    state_->kinematic = kinematic;
    // Passes true, unlike motionChanged, since this changes the kind of body and not just a motion
    // setting.
    if (state_->world != nullptr) {
        state_->world->reconfigure(*this, true);
    }
}

bool Rigidbody::useGravity() const {
    return state_->gravity;
}

void Rigidbody::setUseGravity(bool useGravity) {
    if (useGravity != state_->gravity) {
        state_->gravity = useGravity;
        motionChanged();
    }
}

float Rigidbody::drag() const {
    return state_->drag;
}

void Rigidbody::setDrag(float drag) {
    if (drag != state_->drag && acceptsAmount(drag, "drag")) {
        state_->drag = drag;
        motionChanged();
    }
}

float Rigidbody::angularDrag() const {
    return state_->angularDrag;
}

void Rigidbody::setAngularDrag(float angularDrag) {
    if (angularDrag != state_->angularDrag && acceptsAmount(angularDrag, "angular drag")) {
        state_->angularDrag = angularDrag;
        motionChanged();
    }
}

RigidbodyConstraints Rigidbody::constraints() const {
    return state_->constraints;
}

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
    if (constraints != state_->constraints) {
        state_->constraints = constraints;
        motionChanged();
    }
}

// Shared last step of the mass, gravity, drag and constraint setters; call it after the new value
// is in state_.
void Rigidbody::motionChanged() {
    if (state_->world != nullptr) {
        state_->world->reconfigure(*this, false);
    }
}

Vector3 Rigidbody::velocity() const {
    return fromBullet(state_->body.getLinearVelocity());
}

void Rigidbody::setVelocity(Vector3 velocity) {
    if (!state_->kinematic && acceptsVector(velocity, "velocity")) {
        // setLinearVelocity does not apply the linear factor itself, unlike the force calls. With
        // a factor of (1, 0, 1), a velocity of (2, 5, 0) becomes (2, 0, 0).
        state_->body.setLinearVelocity(toBullet(velocity) * state_->body.getLinearFactor());
        // Bullet does not move a sleeping body, so without waking it the new velocity would have
        // no effect.
        state_->body.activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return fromBullet(state_->body.getAngularVelocity());
}

void Rigidbody::setAngularVelocity(Vector3 radiansPerSecond) {
    if (!state_->kinematic && acceptsVector(radiansPerSecond, "angular velocity")) {
        state_->body.setAngularVelocity(toBullet(radiansPerSecond) * state_->body.getAngularFactor());
        state_->body.activate(true);
    }
}

Vector3 Rigidbody::worldCenterOfMass() const {
    // Outside a world the Bullet body is not kept in line with the transform, so the object's own
    // position stands in.
    return state_->world != nullptr ? fromBullet(state_->body.getCenterOfMassPosition())
                                    : transform().position();
}

void Rigidbody::addForce(Vector3 force, ForceMode mode) {
    if (state_->kinematic || !acceptsVector(force, "force")) {
        return;
    }
    btRigidBody& body = state_->body;
    // An acceleration of 3 on a mass of 2 is passed as a force of 6, which Bullet divides by 2
    // again. For VelocityChange the same product is used as an impulse.
    const btVector3 f = toBullet(ignoresMass(mode) ? force * state_->mass : force);
    isContinuous(mode) ? body.applyCentralForce(f) : body.applyCentralImpulse(f);
    body.activate(true);
}

void Rigidbody::addTorque(Vector3 torque, ForceMode mode) {
    if (state_->kinematic || !acceptsVector(torque, "torque")) {
        return;
    }
    btRigidBody& body = state_->body;
    // The turning counterpart of force times mass: the inertia differs per axis and turns with the
    // body, so a single factor would not do.
    const btVector3 t = ignoresMass(mode) ? inertiaTimes(body, toBullet(torque)) : toBullet(torque);
    isContinuous(mode) ? body.applyTorque(t) : body.applyTorqueImpulse(t);
    body.activate(true);
}

void Rigidbody::addForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode) {
    if (state_->kinematic || !acceptsVector(force, "force") || !acceptsVector(worldPosition, "position")) {
        return;
    }
    btRigidBody& body = state_->body;
    const btVector3 f = toBullet(ignoresMass(mode) ? force * state_->mass : force);
    // Bullet takes the point of attack as an offset from the centre of mass, in world axes. A zero
    // offset gives a push without any turning.
    const btVector3 arm = toBullet(worldPosition) - body.getCenterOfMassPosition();
    isContinuous(mode) ? body.applyForce(f, arm) : body.applyImpulse(f, arm);
    body.activate(true);
}

void Rigidbody::sleep() {
    if (state_->kinematic) {
        return;
    }
    // The velocities are cleared first; otherwise the body would carry on with its old motion once
    // woken.
    state_->body.setLinearVelocity(btVector3(0, 0, 0));
    state_->body.setAngularVelocity(btVector3(0, 0, 0));
    state_->body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
    state_->body.activate(true);
}

bool Rigidbody::isSleeping() const {
    return state_->body.getActivationState() == ISLAND_SLEEPING;
}

// One infinite or NaN component refuses the whole vector, as it would otherwise spread through the
// body's motion into its placement.
bool Rigidbody::acceptsVector(Vector3 value, const char* what) const {
    if (std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z)) {
        return true;
    }
    Log::line("rigidbody on " + gameObject().name() + ": " + what + " is not a number, ignored");
    return false;
}

// Zero passes; negative, infinite and NaN values are logged and the caller keeps its stored value.
bool Rigidbody::acceptsAmount(float value, const char* what) const {
    if (std::isfinite(value) && value >= 0.0F) {
        return true;
    }
    Log::line("rigidbody on " + gameObject().name() + ": " + what + " " + std::to_string(value) +
              " must be zero or more, kept the old one");
    return false;
}

} // namespace engine
