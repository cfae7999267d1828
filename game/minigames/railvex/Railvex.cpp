/*
 * Sorts what the train enters by tag, and the first match decides. The end area cuts the driving
 * force before it reports completion; the buffer only gives a haptic tap. An obstacle without an
 * ObstacleHit component is ignored, haptics included.
 */
#include "game/minigames/railvex/Railvex.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/flow/HapticFeedback.h"
#include "game/minigames/railvex/ObstacleHit.h"
#include "game/minigames/railvex/RailvexManager.h"

namespace game {

void Railvex::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (object.compareTag("TrainEndArea")) {
        auto& manager = RailvexManager::Instance();
        manager.inEndArea = true;
        manager.force = 0.0F;
        manager.miniGameCompleted();
    } else if (object.compareTag("TrainEndCollision")) {
        HapticFeedback::lightImpact();
    } else if (object.compareTag("Obstacle")) {
        if (auto* obstacle = object.getComponent<ObstacleHit>()) {
            obstacle->obstacleHit();
            HapticFeedback::lightImpact();
        }
    }
}

} // namespace game
