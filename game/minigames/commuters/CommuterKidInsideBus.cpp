/*
 * Keeps a seated child's body kinematic until seatTaken frees it and switches on its capsule, pins
 * it again when the bus closes, and has the figure follow the body in each physics step.
 */
#include "game/minigames/commuters/CommuterKidInsideBus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void CommuterKidInsideBus::awake() {
    setKidPosition();
    pickLook();
}

void CommuterKidInsideBus::setKidPosition() {
    if (!rigid) {
        return;
    }
    holdStill();
    engine::Random& random = scene().random();
    // The shift is added to the present local position, so a second call would move the child
    // further rather than seat it afresh.
    engine::Vector3 at = transform().localPosition();
    at.x += random.range(-seatJitterX, seatJitterX);
    at.z += random.range(-seatJitterZ, seatJitterZ);
    transform().setLocalPosition(at);
}

void CommuterKidInsideBus::fixedUpdate() {
    if (!rigid || !player) {
        return;
    }
    if (exploded) {
        copyBodyPosition();
    } else {
        followBodyOnGround();
    }
}

void CommuterKidInsideBus::holdStill() {
    if (rigid) {
        rigid->setKinematic(true);
    }
}

void CommuterKidInsideBus::busClosing() {
    holdStill(); // it leaves with the bus
}

void CommuterKidInsideBus::seatTaken() {
    if (rigid) {
        rigid->setKinematic(false);
    }
    if (capsuleCollider) {
        capsuleCollider->setEnabled(true);
    }
}

void CommuterKidInsideBus::busExploded() {
    burst({false, 3.0F, 4.0F});
}

} // namespace game
