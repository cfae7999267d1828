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

engine::Ray ServicePointer::ray(engine::Scene& scene) {
    const engine::Camera* camera = engine::Camera::main(scene);
    if (camera == nullptr) {
        return {{}, engine::Vector3::forward()};
    }
    return camera->screenPointToRay(scene.input().pointerPosition());
}

bool ServicePointer::cast(engine::Scene& scene, int layerMask, engine::RaycastHit& hit) {
    return engine::Physics::raycast(scene, ray(scene), INFINITY, layerMask, hit);
}

bool ServicePointer::pressedOn(const engine::GameObject& object) {
    engine::Scene& scene = object.scene();
    if (scene.system<engine::UiSystem>().isPointerOverUI()) {
        return false;
    }
    engine::RaycastHit hit;
    return cast(scene, ServiceLayers::pressable, hit) && hit.gameObject == &object;
}

engine::Vector3 ServicePointer::worldPoint(engine::Scene& scene, float depth) {
    const engine::Camera* camera = engine::Camera::main(scene);
    const engine::Vector2 at = scene.input().pointerPosition();
    return camera != nullptr ? camera->screenToWorldPoint({at.x, at.y, depth}) : engine::Vector3{};
}

} // namespace game
