/*
 * Runs a cafeteria round as a sequence of phases: two foods, then the tray, then the decision.
 * prepareMiniGame draws and shows the order, and startMiniGame allows play. The drag components
 * then report pick-ups, releases and placements, which move the phase on and switch the colliders.
 * Placing the tray compares the placed foods with the order and reports a win or a loss to
 * MiniGamesManager. The axis flags and the phase are shared state that the dragged objects read
 * back.
 */
#include "game/minigames/service/ServiceManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/store/SettingsStore.h"
#include "game/common/SceneInstance.h"
#include "game/flow/HapticFeedback.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/service/ServiceCollider.h"
#include "game/minigames/service/ServiceObject.h"
#include "game/minigames/service/ServicePointer.h"

#include <string>

namespace game {

namespace {
constexpr const char* backgroundKey = "backgroundTypeService";
} // namespace

// These names must match the strings passed to invoke below.
ServiceManager::ServiceManager() {
    defineOperation("resetObjects", &ServiceManager::resetObjects);
    defineOperation("trayMovingActive", &ServiceManager::trayMovingActive);
}

ServiceManager& ServiceManager::Instance() {
    return sceneInstance<ServiceManager>("ServiceManager");
}

void ServiceManager::awake() {
    levelPlaygroundType = scene().store().GetInt(backgroundKey, 0);
}

// The order must be drawn before it is shown. The placed numbers need no clearing, since both are
// overwritten before the phase reaches Tray.
void ServiceManager::prepareMiniGame() {
    trayMoving = false;
    phase = Phase::FirstItem;
    showBackground();
    invoke("resetObjects", resetDelay);
    drawOrder();
    showOrder();
    switchCollider(trayMovingCollider, false);
    switchCollider(serviceCollider, false);
    switchCollider(trayCollider, false);
}

void ServiceManager::startMiniGame() {
    playing = true;
}

void ServiceManager::showBackground() {
    for (const auto& background : playgroundType) {
        if (background) {
            background->setActive(false);
        }
    }
    if (playgroundType.empty()) {
        return;
    }
    // A stored index that no longer fits falls back to the first scenery: with three sets, a
    // stored 3 shows set 0.
    const bool inRange =
        levelPlaygroundType >= 0 && levelPlaygroundType < static_cast<int>(playgroundType.size());
    const auto& shown = playgroundType[inRange ? static_cast<std::size_t>(levelPlaygroundType) : 0];
    if (shown) {
        shown->setActive(true);
    }
}

void ServiceManager::resetObjects() {
    for (ServiceObject* object : scene().findObjectsOfType<ServiceObject>(true)) {
        object->resetObject();
    }
}

void ServiceManager::drawOrder() {
    engine::Random& random = scene().random();
    firstObjectNumber = random.range(0, foodCount);
    // Draws again until the foods differ, so the order never asks for the same food twice. This
    // needs at least two foods to end.
    do {
        secondObjectNumber = random.range(0, foodCount);
    } while (secondObjectNumber == firstObjectNumber);
}

void ServiceManager::showOrder() {
    // Leaves only the picture at the wanted index active and skips empty references. For an order
    // of 2 and 5, both first sets show picture 2 and both second sets show picture 5.
    const auto show = [](const std::array<engine::Ref<engine::GameObject>, foodCount>& pictures, int shown) {
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            if (pictures[i]) {
                pictures[i]->setActive(static_cast<int>(i) == shown);
            }
        }
    };
    show(serviceObjImage, firstObjectNumber);
    show(serviceObjImage2, secondObjectNumber);
    show(serviceObjImageInGame, firstObjectNumber);
    show(serviceObjImageInGame2, secondObjectNumber);
}

void ServiceManager::switchCollider(const engine::Ref<engine::GameObject>& object, bool on) {
    if (!object) {
        return;
    }
    // Only the box is switched; the object itself stays active, so whatever else it carries keeps
    // working.
    if (auto* box = object->getComponent<engine::BoxCollider>()) {
        box->setEnabled(on);
    }
}

void ServiceManager::update() {
    if (scene().input().pointerHeld()) {
        followGuideSurfaces();
    }
    fadeOutline(scene().clock().deltaTime());
}

// Runs for any held pointer, wherever the press began, whereas ServiceCollider follows only
// presses that started on a guide surface.
void ServiceManager::followGuideSurfaces() {
    engine::RaycastHit hit;
    if (!ServicePointer::cast(scene(), layerCollider, hit)) {
        return;
    }
    if (auto* surface = hit.gameObject->getComponent<ServiceCollider>()) {
        engine::Log::line("Raycast Collider Hit " + hit.gameObject->name());
        surface->changeAxis();
        engine::Log::line("Raycast Collider Hit Done " + hit.gameObject->name());
    }
}

// Called on each drag frame over the food target. Every call restarts the timer, so the outline
// stays lit while the food hovers there and goes out 0.15 seconds after the last call.
void ServiceManager::outlineTray() {
    if (trayOutline) {
        trayOutline->setActive(true);
    }
    outlineTrue = true;
    outlineTimer = 0.0F;
}

void ServiceManager::fadeOutline(float dt) {
    if (!outlineTrue) {
        return;
    }
    outlineTimer += dt;
    if (outlineTimer >= outlineTime) {
        outlineTrue = false;
        if (trayOutline) {
            trayOutline->setActive(false);
        }
    }
}

// Drop targets are enabled only for the kind of object now being dragged. trayMoving also tells
// foods that are still gliding to snap into their slots, so that they don't lag behind the tray.
void ServiceManager::pickedObject() {
    if (placingObjects()) {
        switchCollider(serviceCollider, true);
    } else if (placingTray()) {
        switchCollider(trayCollider, true);
        trayMoving = true;
    }
}

void ServiceManager::releasedObject() {
    switchCollider(serviceCollider, false);
    switchCollider(trayCollider, false);
}

// The phase decides which placement this is: the first call fills the first number, the second
// call fills the other and opens the tray phase. trayMovingCollider follows half a second later.
void ServiceManager::placedObject(int whichObject) {
    if (firstObject()) {
        firstObjectPlacedNumber = whichObject;
        phase = Phase::SecondItem;
    } else if (secondObject()) {
        secondObjectPlacedNumber = whichObject;
        phase = Phase::Tray;
        invoke("trayMovingActive", trayGrabDelay);
    }
}

void ServiceManager::trayMovingActive() {
    switchCollider(trayMovingCollider, true);
}

// Each placed food is checked against both ordered ones, so for an order of 2 and 5, placing 5
// then 2 wins and 5 then 3 loses. This relies on a food number being placed no more than once in a
// round.
bool ServiceManager::completed() const {
    const auto ordered = [this](int placed) {
        return placed == firstObjectNumber || placed == secondObjectNumber;
    };
    return ordered(firstObjectPlacedNumber) && ordered(secondObjectPlacedNumber);
}

void ServiceManager::placedTray() {
    // Leaving the tray phase first means no object may be dragged once the result is being handed
    // out.
    phase = Phase::Delivered;
    if (completed()) {
        miniGameCompleted();
    } else {
        levelFailed();
    }
}

void ServiceManager::cheer(const char* trigger) {
    for (const auto& customer : customerAnimator) {
        if (customer) {
            customer->setTrigger(trigger);
        }
    }
}

void ServiceManager::miniGameCompleted() {
    cheer("yes");
    MiniGamesManager::Instance().miniGameCompleted();
    const auto backgrounds = static_cast<int>(playgroundType.size());
    // Only a win advances the scenery, wrapping at the end: with three sets, 2 becomes 0. The new
    // index is stored now and shown by the next prepareMiniGame.
    levelPlaygroundType = levelPlaygroundType + 1 >= backgrounds ? 0 : levelPlaygroundType + 1;
    scene().store().SetInt(backgroundKey, levelPlaygroundType);
    playing = false;
}

void ServiceManager::levelFailed() {
    HapticFeedback::lightImpact();
    // The failure is reported only while a round is in play, so a repeated call doesn't report it
    // again.
    if (playing) {
        MiniGamesManager::Instance().miniGameFailed();
    }
    playing = false;
    cheer("no");
}

} // namespace game
