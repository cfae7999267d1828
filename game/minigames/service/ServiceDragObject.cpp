/*
 * Turns the finger's input into grabbing, dragging and dropping one food or the tray. A press
 * stores the screen depth and the grab offset, held frames move the object with them, and the
 * release sends it to its slot or back to rest. ServiceManager's phase decides what may move,
 * while ServiceObject smooths the drag and runs the final glide.
 */
#include "game/minigames/service/ServiceDragObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/RaycastHit.h"
#include "game/common/Sounds.h"
#include "game/flow/HapticFeedback.h"
#include "game/minigames/service/ServiceManager.h"
#include "game/minigames/service/ServiceObject.h"
#include "game/minigames/service/ServicePointer.h"

namespace game {

void ServiceDragObject::update() {
    const engine::Input& input = scene().input();
    if (input.pointerWentDown() && ServicePointer::pressedOn(gameObject())) {
        onMouseDown();
    }
    if (!mouseDown) {
        return;
    }
    // Release is tested before held, so the frame of the drop doesn't also drag.
    if (input.pointerReleased()) {
        mouseDown = false;
        onMouseUp();
    } else if (input.pointerHeld()) {
        onMouseDrag();
    }
}

// Food and tray are not told apart here; onMouseDown matches the object to the phase when the drag
// starts.
bool ServiceDragObject::mayMove() const {
    const ServiceManager& manager = ServiceManager::Instance();
    return (manager.placingObjects() || manager.placingTray()) && !serviceObject->placed;
}

engine::Vector3 ServiceDragObject::pointerWorldPoint() const {
    return ServicePointer::worldPoint(scene(), mZCoord);
}

void ServiceDragObject::onMouseDown() {
    ServiceManager& manager = ServiceManager::Instance();
    const bool allowed = serviceObject->tray ? manager.placingTray() : manager.placingObjects();
    // Nothing moves before the level's start tap: a tray delivered early would end no round.
    if (!manager.playing || !allowed || serviceObject->placed) {
        return;
    }
    engine::Log::line("mousedown");
    dragging = true;
    mouseDown = true;
    serviceObject->startDragging();
    const engine::Vector3 at = serviceObject->transform().position();
    // The depth must be stored before the offset, because pointerWorldPoint reads it. The offset
    // keeps the object from jumping to the finger: grabbed at x 0.8 with its origin at x 1.0 it is
    // 0.2, so a finger at x 1.5 puts the object at x 1.7.
    mZCoord = ServicePointer::screenDepth(scene(), at);
    mOffset = at - pointerWorldPoint();
    manager.pickedObject();
    Sounds::play(Sound::Tap);
    HapticFeedback::lightImpact();
}

void ServiceDragObject::onMouseDrag() {
    if (!mayMove()) {
        return;
    }
    dragging = true;
    serviceObject->transform().setPosition(pointerWorldPoint() + mOffset);
    engine::RaycastHit hit;
    if (ServicePointer::cast(scene(), layer, hit) && hit.gameObject->compareTag("ServicePos") &&
        !serviceObject->tray) {
        ServiceManager::Instance().outlineTray();
    }
}

void ServiceDragObject::onMouseUp() {
    if (!dragging || !mayMove()) {
        return;
    }
    dragging = false;
    engine::RaycastHit hit;
    engine::Log::line("Raycast HITTT2 ");
    // The drop ray has to be cast before releasedObject switches the drop colliders off.
    const bool hitSomething = ServicePointer::cast(scene(), layer, hit);
    if (hitSomething) {
        engine::Log::line("Raycast HITTT " + hit.gameObject->name());
    }
    const char* wanted = serviceObject->tray ? "TrayPos" : "ServicePos";
    if (hitSomething && hit.gameObject->compareTag(wanted)) {
        serviceObject->newPosition();
    } else {
        serviceObject->defaultPosition();
    }
    ServiceManager::Instance().releasedObject();
    Sounds::play(Sound::Tap);
    HapticFeedback::lightImpact();
}

} // namespace game
