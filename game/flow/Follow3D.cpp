/*
 * Places its object anew in both fixedUpdate and lateUpdate, through the same follow method.
 * Whether the object has a RectTransform decides the path: screen coordinates through a camera, or
 * a plain world position and rotation.
 */
#include "game/flow/Follow3D.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/PickupTextManager.h"

namespace game {

namespace {
// The camera the texts are seen through: the manager's, else the scene's main camera.
engine::Camera* viewCamera(engine::Scene& scene) {
    const auto& camera = PickupTextManager::Instance().cameraTransform;
    // A manager camera reference may be empty or point to an object without a Camera, and both
    // cases fall through to the main camera.
    if (engine::Camera* own = camera ? camera->getComponent<engine::Camera>() : nullptr) {
        return own;
    }
    return engine::Camera::main(scene);
}
} // namespace

Follow3D::Follow3D() {
    defineOperation("DestroyObject", &Follow3D::DestroyObject);
}

void Follow3D::awake() {
    if (rotationCamera) {
        turnToCamera();
    }
}

void Follow3D::fixedUpdate() {
    follow();
}

void Follow3D::lateUpdate() {
    follow();
}

void Follow3D::follow() {
    if (!objectToFollow) {
        return;
    }
    placeAt(objectToFollow->transform().position() + offset);
    if (gameObject().getComponent<engine::RectTransform>() == nullptr) {
        // This rotation lasts only if rotationCamera is off or the manager has no camera;
        // otherwise turnToCamera overwrites it right after.
        transform().setRotation(objectToFollow->transform().rotation());
    }
    if (rotationCamera) {
        turnToCamera();
    }
}

void Follow3D::placeAt(engine::Vector3 worldPosition) {
    auto* rect = gameObject().getComponent<engine::RectTransform>();
    if (rect == nullptr) {
        transform().setPosition(worldPosition);
        return;
    }
    const engine::Camera* camera = viewCamera(scene());
    // Without a camera the element keeps its last screen position.
    if (camera == nullptr) {
        return;
    }
    const engine::Vector3 screen = camera->worldToScreenPoint(worldPosition);
    if (screen.z > 0.0F) { // a point behind the camera has no place on the screen
        rect->setScreenPosition({screen.x, screen.y});
    }
}

void Follow3D::turnToCamera() {
    if (gameObject().getComponent<engine::RectTransform>() != nullptr) {
        return; // interface elements face the player already
    }
    const auto& camera = PickupTextManager::Instance().cameraTransform;
    if (camera) {
        transform().setRotation(camera->transform().rotation());
    }
}

void Follow3D::DestroyObject() {
    // Removes the whole game object, not just this component.
    scene().destroy(gameObject());
}

} // namespace game
