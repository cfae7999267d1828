/*
 * Converts the finger's screen position into ray hits and world points for the other cafeteria
 * components. All of it goes through the main camera, and without one the calls return false or
 * zero values instead of failing.
 */
#include "game/minigames/service/ServicePointer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/minigames/service/ServiceLayers.h"

#include <cmath>

namespace game {

bool ServicePointer::cast(engine::Scene& scene, int layerMask, engine::RaycastHit& hit) {
    const engine::Camera* camera = engine::Camera::main(scene);
    return camera != nullptr &&
           engine::Physics::raycast(scene, camera->screenPointToRay(scene.input().pointerPosition()),
                                    INFINITY, layerMask, hit);
}

// A press over the interface never reaches the objects behind it. The ray covers both the grab and
// the guide layer, so a guide surface in front of a food takes the press.
bool ServicePointer::pressedOn(const engine::GameObject& object) {
    engine::Scene& scene = object.scene();
    if (scene.system<engine::UiSystem>().isPointerOverUI()) {
        return false;
    }
    engine::RaycastHit hit;
    return cast(scene, ServiceLayers::pressable, hit) && hit.gameObject == &object;
}

// The z of the screen point is the depth that worldPoint expects, so passing it back keeps a
// dragged object at the distance where it was grabbed.
float ServicePointer::screenDepth(engine::Scene& scene, engine::Vector3 world) {
    const engine::Camera* camera = engine::Camera::main(scene);
    return camera != nullptr ? camera->worldToScreenPoint(world).z : 0.0F;
}

engine::Vector3 ServicePointer::worldPoint(engine::Scene& scene, float depth) {
    const engine::Camera* camera = engine::Camera::main(scene);
    const engine::Vector2 at = scene.input().pointerPosition();
    return camera != nullptr ? camera->screenToWorldPoint({at.x, at.y, depth}) : engine::Vector3{};
}

} // namespace game
