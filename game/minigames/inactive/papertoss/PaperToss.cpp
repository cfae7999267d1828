/*
 * Picks one crumple shape when a ball wakes, hands the ball to physics on launch and then times
 * its flight. If timeLimit passes without dunked being set, the ball is marked as fell and the
 * manager is told; the fell flag keeps that report from repeating.
 */
#include "game/minigames/inactive/papertoss/PaperToss.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/minigames/inactive/papertoss/PaperTossManager.h"

namespace game::papertoss {

void PaperToss::awake() {
    if (papers.empty()) {
        return;
    }
    const int shown = scene().random().range(0, static_cast<int>(papers.size()));
    for (std::size_t i = 0; i < papers.size(); ++i) {
        if (papers[i]) {
            papers[i]->setActive(static_cast<int>(i) == shown);
        }
    }
}

void PaperToss::launch(engine::Vector3 velocity) {
    thrown = true;
    if (rigid) {
        // The ball is built kinematic, so it must be released before a velocity can move it.
        rigid->setKinematic(false);
        rigid->setVelocity(velocity);
    }
}

void PaperToss::fixedUpdate() {
    if (!thrown || dunked || fell) {
        return;
    }
    timer += scene().clock().fixedDeltaTime();
    if (timer >= timeLimit) {
        fell = true;
        PaperTossManager::Instance().throwPaperFinished();
    }
}

} // namespace game::papertoss
