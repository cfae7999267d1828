/*
 * Moves a kid in one of two ways on each physics step: strolling while it is free and a round is
 * in play, or following the line once caught, whether or not play is on.
 */
#include "game/minigames/inactive/catch/CatchOtherKid.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/minigames/inactive/InactiveKeyRule.h"
#include "game/minigames/inactive/catch/CatchManager.h"

namespace game {

namespace {
constexpr float strollStep = 0.025F;
constexpr float followStep = 0.04F;
constexpr float gapInLine = 0.5F;
constexpr float closeEnough = 0.1F;
} // namespace

void CatchOtherKid::fixedUpdate() {
    if (caught) {
        followLine();
    } else if (CatchManager::Instance().playing) {
        wander(strollStep, "walking");
    }
}

void CatchOtherKid::carryKey(bool carries) {
    hasKey = carries;
    InactiveKeyRule::showKey(key, carries);
}

// Half a unit behind the one ahead, along the way that one's model faces.
void CatchOtherKid::followLine() {
    const auto& line = CatchManager::Instance().kidsCaught;
    // A kid with number 1 follows entry 0, the player; number 3 follows the kid in entry 2.
    const auto ahead = static_cast<std::size_t>(numberInLine - 1);
    if (numberInLine < 1 || ahead >= line.size() || !line[ahead]) {
        return;
    }
    const engine::Transform& leader = line[ahead]->transform();
    const engine::Transform& facing = leader.childCount() > 0 ? *leader.child(0) : leader;
    const engine::Vector3 target = leader.position() - facing.forward() * gapInLine;
    engine::Vector3 flat = target - transform().position();
    // Height is left out, so a difference in level cannot keep the kid walking on the spot.
    flat.y = 0.0F;
    if (flat.magnitude() > closeEnough) {
        setWalking("walking", true);
        moveTowards(target, followStep);
    } else {
        setWalking("walking", false);
        if (rb) {
            rb->sleep();
        }
    }
    // Faces the one ahead itself, not the point behind it, so the turn goes on while the kid
    // stands.
    turnTowards(leader.position());
    clampToPlayground();
}

} // namespace game
