/*
 * Strolls between the spots while a round is in play and starts no movement outside one.
 */
#include "game/minigames/inactive/catch/CatchTeacher.h"

#include "game/minigames/inactive/catch/CatchManager.h"

namespace game {

namespace {
constexpr float strollStep = 0.01F;
} // namespace

void CatchTeacher::fixedUpdate() {
    if (CatchManager::Instance().playing) {
        wander(strollStep, "slowWalk");
    }
}

} // namespace game
