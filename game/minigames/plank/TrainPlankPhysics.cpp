/*
 * Copies position and rotation once, on waking, pair by pair. Pairs with a missing side are
 * skipped and surplus entries stay where they are. With several trains in the scene, the last one
 * found decides the placement.
 */
#include "game/minigames/plank/TrainPlankPhysics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/minigames/plank/TrainPlank.h"

namespace game::plank {

void TrainPlankPhysics::awake() {
    for (const TrainPlank* train : scene().findObjectsOfType<TrainPlank>()) {
        for (std::size_t i = 0; i < trainParts.size() && i < train->trainParts.size(); ++i) {
            engine::GameObject* copy = trainParts[i].get();
            const engine::GameObject* part = train->trainParts[i].get();
            if (copy != nullptr && part != nullptr) {
                copy->transform().setPosition(part->transform().position());
                copy->transform().setRotation(part->transform().rotation());
            }
        }
    }
}

} // namespace game::plank
