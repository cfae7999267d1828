/*
 * Turns a pointer press on this object's collider into an onTap call, checked once per update.
 */
#include "game/rewards/ChestButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace game {

void ChestButton::update() {
    if (onTap && tappedThisFrame()) {
        onTap();
    }
}

bool ChestButton::tappedThisFrame() {
    engine::Scene& world = scene();
    // The press test comes first, so a ray is cast only for a new press outside the interface.
    if (!world.input().pointerWentDown() || world.system<engine::UiSystem>().isPointerOverUI()) {
        return false;
    }
    // Without a main camera there is no tap: the && chain stops before the camera is used.
    const engine::Camera* camera = engine::Camera::main(world);
    engine::RaycastHit hit;
    return camera != nullptr &&
           engine::Physics::raycast(world, camera->screenPointToRay(world.input().pointerPosition()),
                                    INFINITY, engine::Physics::allLayers, hit) &&
           hit.gameObject == &gameObject();
}

} // namespace game
