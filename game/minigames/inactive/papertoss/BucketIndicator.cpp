/*
 * Polls the manager's playing flag on update and calls setActive only when the marker's state
 * differs from it.
 */
#include "game/minigames/inactive/papertoss/BucketIndicator.h"

#include "engine/core/GameObject.h"
#include "game/minigames/inactive/papertoss/PaperTossManager.h"

namespace game {

void BucketIndicator::update() {
    const bool shown = PaperTossManager::Instance().playing;
    if (indicator && indicator->activeSelf() != shown) {
        indicator->setActive(shown);
    }
}

} // namespace game
