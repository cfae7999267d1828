/*
 * Releases a held piece of the bus and throws it up and toward negative x. The body stops being
 * kinematic before the impulse, since a kinematic body ignores forces.
 */
#include "game/minigames/commuters/BusExplodeObject.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void BusExplodeObject::busExploded() {
    if (!rigid) {
        return;
    }
    engine::Random& random = scene().random();
    rigid->setKinematic(false);
    rigid->setUseGravity(true);
    rigid->addForce({-random.range(1.0F, 2.0F), random.range(2.0F, 3.0F), 0.0F}, engine::ForceMode::Impulse);
    if (hasMesh && meshCol) {
        meshCol->setEnabled(true);
    }
}

} // namespace game
