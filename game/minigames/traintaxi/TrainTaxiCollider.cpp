/*
 * Turns contacts of the train's two sensing bodies into a caught key, a crash or a passenger taken
 * aboard, chosen by the tag of the volume entered.
 */
#include "game/minigames/traintaxi/TrainTaxiCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/minigames/traintaxi/TrainTaxiManager.h"
#include "game/minigames/traintaxi/TrainTaxiPerson.h"
#include "game/minigames/traintaxi/TrainTaxiTrain.h"
#include "game/rewards/Key.h"

namespace game {

void TrainTaxiCollider::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& volume = other.gameObject();
    if (volume.compareTag("Key")) {
        if (auto* key = volume.getComponent<Key>()) {
            key->catchKey(); // either body: a second touch finds it caught
        }
    }
    if (colliderHit) {
        if (volume.compareTag("Obstacle")) {
            TrainTaxiManager::Instance().crash();
        }
        // The obstacle body stops here and leaves passengers to the other one, so nobody boards
        // twice.
        return;
    }
    if (volume.compareTag("TrainTaxiPerson")) {
        pickUp(volume);
    }
}

void TrainTaxiCollider::pickUp(engine::GameObject& volume) {
    auto* person = volume.getComponent<TrainTaxiPerson>();
    // Someone already marked as picked up, or a collider without a train, changes nothing.
    if (person == nullptr || person->pickedUp || !trainTaxi) {
        return;
    }
    trainTaxi->addPerson();
    person->pickedUpPerson();
}

} // namespace game
