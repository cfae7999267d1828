/*
 * Moves a walker towards a random spot in small steps, turns its model that way and keeps it
 * inside the fence. The spots come from the manager's list, and a new one is drawn on arrival or
 * after too long without progress.
 */
#include "game/minigames/inactive/catch/CatchWanderer.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/minigames/inactive/catch/CatchManager.h"

#include <cmath>

namespace game {

using engine::Mathf;
using engine::Vector3;

namespace {
constexpr float arrived = 0.1F;
constexpr float movedEnough = 0.2F;
constexpr float degreesPerRadian = 57.29578F;
} // namespace

void CatchWanderer::start() {
    lastPos = transform().position();
}

void CatchWanderer::pickNewSpot() {
    const auto& spots = CatchManager::Instance().randomPosition;
    if (spots.empty()) {
        return;
    }
    // The draw may return the spot the walker is already on; wander then draws again on the next
    // step.
    randomPos = scene().random().range(0, static_cast<int>(spots.size()));
    if (const auto& spot = spots[static_cast<std::size_t>(randomPos)]) {
        newPosition = spot->transform().position();
    }
}

void CatchWanderer::wander(float step, const char* walkBool) {
    const Vector3 here = transform().position();
    // This distance includes height while moveTowards keeps the walker's own, so spots have to lie
    // at about walking height to count as reached.
    if (Vector3::distance(here, newPosition) < arrived) {
        pickNewSpot();
        return;
    }
    timer += scene().clock().fixedDeltaTime();
    // The timer runs until the walker is more than 0.2 units from lastPos. With physics steps of
    // 0.02 s, a walker moving 0.01 a step needs about 21 steps, or 0.42 s, just inside the default
    // 0.5 s; a slower one would keep changing spots.
    if (timer >= timeStuck) {
        pickNewSpot();
        timer = 0.0F;
    }
    if (Vector3::distance(here, lastPos) > movedEnough) {
        lastPos = here;
        timer = 0.0F;
    }
    setWalking(walkBool, true);
    moveTowards(newPosition, step);
    turnTowards(newPosition);
    clampToPlayground();
}

void CatchWanderer::moveTowards(Vector3 target, float step) {
    const Vector3 here = transform().position();
    target.y = here.y;
    transform().setPosition(Vector3::moveTowards(here, target, step));
}

// The model (the first child) turns, so the one behind in a line can read where this one faces.
void CatchWanderer::turnTowards(Vector3 target) {
    if (transform().childCount() == 0) {
        return;
    }
    engine::Transform& model = *transform().child(0);
    const Vector3 to = target - transform().position();
    if (to.x * to.x + to.z * to.z < 1e-6F) {
        return;
    }
    // Yaw is measured from +Z towards +X, so a target straight along +X gives 90 degrees.
    const float wanted = std::atan2(to.x, to.z) * degreesPerRadian;
    const float current = model.eulerAngles().y;
    // Adding the shortest difference avoids the long way round: from 350 to 10 degrees the goal
    // becomes 370, a turn of 20.
    const float yaw = Mathf::smoothDamp(current, current + Mathf::deltaAngle(current, wanted), yawVelocity_,
                                        smoothRotTime, scene().clock().fixedDeltaTime());
    model.setEulerAngles({0.0F, yaw, 0.0F});
}

void CatchWanderer::clampToPlayground() {
    Vector3 local = transform().localPosition();
    local.x = Mathf::clamp(local.x, minX, maxX);
    local.z = Mathf::clamp(local.z, minZ, maxZ);
    transform().setLocalPosition(local);
}

void CatchWanderer::setWalking(const char* walkBool, bool walking) {
    if (animator) {
        animator->setBool(walkBool, walking);
    }
}

} // namespace game
