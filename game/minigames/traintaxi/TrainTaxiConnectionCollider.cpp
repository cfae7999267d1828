/*
 * Reports an arrival to the sensor's junction when the body tagged TrainTaxi enters; other bodies
 * and an unset junction are ignored.
 */
#include "game/minigames/traintaxi/TrainTaxiConnectionCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/minigames/traintaxi/TrainTaxiJunction.h"

namespace game {

void TrainTaxiConnectionCollider::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("TrainTaxi") && trainTaxiConnection) {
        trainTaxiConnection->trainArrived();
    }
}

} // namespace game
