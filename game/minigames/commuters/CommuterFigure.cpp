/*
 * Gives a child its random look, throws it when the bus bursts, and keeps the visible figure in
 * step with its physics body. Derived classes decide when each of these happens. The follow and
 * copy helpers use rigid and player without a check, so both must be set before they are called.
 */
#include "game/minigames/commuters/CommuterFigure.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/minigames/commuters/CommutersManager.h"

namespace game {

using engine::Vector3;

// The count must be above zero; pickLook tests each list for empty before calling.
std::size_t CommuterFigure::pick(engine::Random& random, std::size_t count) {
    return static_cast<std::size_t>(random.range(0, static_cast<int>(count)));
}

void CommuterFigure::pickLook() {
    engine::Random& random = scene().random();
    if (!characterType.empty()) {
        // A child keeps its look: the outfits it does not wear go, so the crowd carries no dead weight.
        const engine::Ref<engine::GameObject> shown = characterType[pick(random, characterType.size())];
        for (const auto& variant : characterType) {
            if (variant && variant != shown) {
                scene().destroy(*variant);
            }
        }
        // The list shrinks to the chosen variant, so a later call picks the same outfit again and
        // holds no reference to a destroyed one.
        characterType = {shown};
        if (shown) {
            shown->setActive(true);
        }
    }
    if (characterHead && !skinColor.empty() && !hairColor.empty()) {
        // Material slot 0 is the skin and slot 1 the hair, so the head's mesh must keep that
        // order.
        characterHead->setSharedMaterial(0, skinColor[pick(random, skinColor.size())]);
        characterHead->setSharedMaterial(1, hairColor[pick(random, hairColor.size())]);
    }
}

void CommuterFigure::burst(const Throw& push) {
    CommutersManager& manager = CommutersManager::Instance();
    // Set before the check for a body, so a figure without one still counts as exploded.
    exploded = true;
    if (manager.busParent) {
        transform().setParent(&manager.busParent->transform());
    }
    if (!rigid) {
        return;
    }
    engine::Random& random = scene().random();
    rigid->setKinematic(false);
    rigid->setUseGravity(true);
    rigid->setConstraints(engine::RigidbodyConstraints::None);
    // With a mass of 1 the impulse equals the change in speed: a lift of 3 sends the figure up at
    // 3 units per second.
    rigid->setMass(1.0F);
    if (capsuleCollider) {
        capsuleCollider->setEnabled(true);
        capsuleCollider->setMaterial(materialExplosion);
    }
    const Vector3 centre =
        manager.explosionCenterPoint ? manager.explosionCenterPoint->transform().position() : Vector3{};
    const Vector3 away = (rigid->transform().position() - centre).normalized();
    // Without awayFromCentre the throw is straight up, but the torque below still turns around the
    // outward direction.
    const Vector3 sideways = push.awayFromCentre ? away * random.range(1.0F, 2.0F) : Vector3{};
    rigid->addForce(sideways + Vector3::up() * random.range(push.liftMin, push.liftMax),
                    engine::ForceMode::Impulse);
    rigid->addTorque(away * random.range(2.0F, 3.0F), engine::ForceMode::Impulse);
}

void CommuterFigure::followBodyOnGround() {
    Vector3 at = rigid->transform().localPosition();
    // The body is grounded before the copy, so the figure never takes over a raised height; a body
    // already at 0 is not written again.
    if (at.y != 0.0F) {
        at.y = 0.0F;
        rigid->transform().setLocalPosition(at);
    }
    copyBodyPosition();
}

void CommuterFigure::copyBodyPosition() {
    // Local values are copied as they are, so the two line up only while their parents share the
    // same space.
    player->transform().setLocalPosition(rigid->transform().localPosition());
}

void CommuterFigure::copyBodyRotation() {
    player->transform().setLocalRotation(rigid->transform().localRotation());
}

} // namespace game
