/*
 * Lets the player drag an object with the pointer and drop it on a spot. fixedUpdate runs the drag
 * through its stages: a press on the object grabs it, holding it highlights free spots, and a
 * release drops it. update moves the held object in between, using the depth and offset that grab
 * stored. OrganizeManager says whether play is on and which spots are free, and the object's
 * OrganizeObject takes the new spot and settles the position.
 */
#include "game/minigames/organize/DragObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/common/Sounds.h"
#include "game/flow/HapticFeedback.h"
#include "game/minigames/organize/OrganizeManager.h"
#include "game/minigames/organize/OrganizeObject.h"
#include "game/minigames/organize/OrganizeSpot.h"

#include <cmath>

namespace game {

// An object whose kind is already sorted can no longer be grabbed, and update stops moving it. The
// test also ensures that organizeObject is set before grab uses it.
bool DragObject::movable() const {
    const OrganizeManager& manager = OrganizeManager::Instance();
    return manager.havingSomeFun && organizeObject && !manager.kindSorted(organizeObject->type);
}

void DragObject::fixedUpdate() {
    const engine::Camera* camera = engine::Camera::main(scene());
    if (camera == nullptr) {
        return;
    }
    const engine::Input& input = scene().input();
    if (input.pointerWentDown() && !mouseDown && movable() && pressedOnObject(*camera)) {
        grab(*camera);
    }
    if (dragging && OrganizeManager::Instance().havingSomeFun) {
        highlightTarget(*camera);
    }
    if (mouseDown && input.pointerReleased()) {
        drop(*camera);
    }
}

void DragObject::update() {
    // Every frame while held, as the lift is drawn on top of this placement.
    const engine::Camera* camera = engine::Camera::main(scene());
    if (mouseDown && camera != nullptr && movable()) {
        transform().setPosition(pointerWorldPoint(*camera) + mOffset);
    }
}

bool DragObject::pressedOnObject(const engine::Camera& camera) const {
    engine::RaycastHit hit;
    const engine::Ray ray = camera.screenPointToRay(scene().input().pointerPosition());
    // The ray has no length limit but looks only at the object layer. Its hit must be this very
    // object, so one lying behind another is not grabbed.
    return engine::Physics::raycast(scene(), ray, INFINITY, OrganizeManager::Instance().objectLayer, hit) &&
           hit.gameObject == &gameObject();
}

void DragObject::grab(const engine::Camera& camera) {
    dragging = true;
    mouseDown = true;
    timer = 0.0F;
    organizeObject->startDragging();
    // The depth has to be stored before the next line, because pointerWorldPoint reads mZCoord.
    mZCoord = camera.worldToScreenPoint(transform().position()).z;
    // Keeps the gap between object and pointer, so the object does not jump when grabbed. With the
    // object at x 2.0 and the pointer at 1.7, the offset is 0.3 and update adds it back.
    mOffset = transform().position() - pointerWorldPoint(camera);
    Sounds::play(Sound::Tap);
    HapticFeedback::lightImpact();
}

void DragObject::highlightTarget(const engine::Camera& camera) {
    // Limits the ray cast and highlight to one per `time` seconds; the timer restarts even when no
    // free spot is under the pointer.
    timer += scene().clock().deltaTime();
    if (timer < time) {
        return;
    }
    timer = 0.0F;
    OrganizeManager& manager = OrganizeManager::Instance();
    if (const auto spot = spotUnderPointer(camera); spot && manager.spaceFree(*spot)) {
        manager.selectImage(*spot);
    }
}

void DragObject::drop(const engine::Camera& camera) {
    mouseDown = false;
    if (!OrganizeManager::Instance().havingSomeFun) {
        return;
    }
    dragging = false;
    // Without a spot under the pointer the spot number is not checked, yet newPosition still runs,
    // so the object is placed after either outcome.
    if (const auto spot = spotUnderPointer(camera)) {
        organizeObject->checkNewSpotNumber(*spot);
    }
    organizeObject->newPosition();
    Sounds::play(Sound::Tap);
    HapticFeedback::lightImpact();
}

// Casts against the spot layer only, so the held object gets in the way only if it is on that
// layer too. A hit without an OrganizeSpot counts as no spot.
std::optional<int> DragObject::spotUnderPointer(const engine::Camera& camera) const {
    engine::RaycastHit hit;
    const engine::Ray ray = camera.screenPointToRay(scene().input().pointerPosition());
    if (!engine::Physics::raycast(scene(), ray, INFINITY, OrganizeManager::Instance().spotLayer, hit) ||
        hit.gameObject == nullptr) {
        return std::nullopt;
    }
    const auto* spot = hit.gameObject->getComponent<OrganizeSpot>();
    return spot != nullptr ? std::optional<int>(spot->spotNumber) : std::nullopt;
}

// Uses the depth stored at the grab, so the object keeps its distance from the camera plane while
// it follows the pointer.
engine::Vector3 DragObject::pointerWorldPoint(const engine::Camera& camera) const {
    const engine::Vector2 pointer = scene().input().pointerPosition();
    return camera.screenToWorldPoint({pointer.x, pointer.y, mZCoord});
}

} // namespace game
