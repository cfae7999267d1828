/*
 * Turns the tag of each volume the train's body enters into a call on the train, the camera, the
 * finish line or a key. The tags are tested one after another, and without a train reference none
 * of them has any effect, keys and camera turns included.
 */
#include "game/minigames/plank/TrainPlankCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/flow/CameraChangeView.h"
#include "game/minigames/plank/Plank.h"
#include "game/minigames/plank/PlankFall.h"
#include "game/minigames/plank/PlankFinishLine.h"
#include "game/minigames/plank/TrainPlank.h"
#include "game/rewards/Key.h"

namespace game::plank {

void TrainPlankCollider::onTriggerEnter(engine::Collider& other) {
    TrainPlank* train = trainPlank.get();
    if (train == nullptr) {
        return;
    }
    engine::GameObject& volume = other.gameObject();
    if (volume.compareTag("Plank")) {
        train->stopPlank();
    }
    if (volume.compareTag("PlankFinish")) {
        train->reachedEnd();
        if (auto* line = volume.getComponent<PlankFinishLine>()) {
            line->confettis();
        }
    }
    if (volume.compareTag("PlankFall")) {
        const auto* fall = volume.getComponent<PlankFall>();
        // The volume counts only if its plank is marked failed; over a good plank the train rolls
        // on.
        if (fall != nullptr && fall->plank && fall->plank->failed) {
            train->fall();
        }
    }
    if (volume.compareTag("PlankRight")) {
        CameraChangeView::Instance().trainPlankGoingRight(true);
    }
    if (volume.compareTag("PlankLeft")) {
        CameraChangeView::Instance().trainPlankGoingRight(false);
    }
    if (volume.compareTag("Key")) {
        if (auto* key = volume.getComponent<Key>()) {
            key->catchKey();
        }
    }
}

} // namespace game::plank
