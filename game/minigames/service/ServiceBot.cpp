/*
 * Plays the serving game through a single finger. play picks something up while the finger is free
 * and slides while it is held; grab links the two by pressing the object and storing the drop
 * point in target_, in screen pixels, which slide then approaches call by call.
 */
#include "game/minigames/service/ServiceBot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/bot/BotFinger.h"
#include "game/minigames/service/ServiceManager.h"
#include "game/minigames/service/ServiceObject.h"

namespace game {

namespace {
constexpr engine::Vector3 grabHeight{0.0F, 0.4F, 0.0F}; // a food's middle above its base
} // namespace

void ServiceBot::play(BotFinger& finger) {
    if (finger.held()) {
        slide(finger);
    } else {
        pickUp(finger);
    }
}

void ServiceBot::slide(BotFinger& finger) {
    const engine::Vector2 at = finger.position();
    const engine::Vector2 left = target_ - at;
    const float distance = left.magnitude();
    if (distance < 1.0F) {
        finger.release();
        return;
    }
    // The last step lands exactly on the target. From 100 pixels away the finger moves 40, 40 and
    // 20, and the next call releases it.
    finger.moveTo(distance <= stepPixels ? target_ : at + left * (stepPixels / distance));
}

void ServiceBot::pickUp(BotFinger& finger) {
    const ServiceManager& manager = ServiceManager::Instance();
    if (!manager.playing) {
        return;
    }
    if (manager.placingObjects()) {
        const ServiceObject* next =
            food(manager.firstObject() ? manager.firstObjectNumber : manager.secondObjectNumber);
        if (next != nullptr) {
            grab(finger, *next, manager.serviceCollider->transform().position());
        }
        return;
    }
    const auto* trayGrab = manager.trayMovingCollider->getComponent<engine::BoxCollider>();
    // ServiceBuilder leaves the tray's grab box disabled, so the bot holds back until the box is
    // enabled.
    if (manager.placingTray() && trayGrab->enabled()) {
        grab(finger, *manager.trayMovingCollider->getComponent<ServiceObject>(),
             manager.trayCollider->transform().position());
    }
}

void ServiceBot::grab(BotFinger& finger, const ServiceObject& object, engine::Vector3 dropAt) {
    // Still gliding back from a miss: wait until it rests.
    if (object.changePosToOriginal) {
        return;
    }
    // The press aims above the base, where the grab box is, and not at the object's origin on the
    // worktop.
    finger.press(onScreen(object.transform().position() + grabHeight));
    target_ = onScreen(dropAt);
}

engine::Vector2 ServiceBot::onScreen(engine::Vector3 world) const {
    const engine::Vector3 p = engine::Camera::main(scene_)->worldToScreenPoint(world);
    return {p.x, p.y};
}

ServiceObject* ServiceBot::food(int number) const {
    for (ServiceObject* object : scene_.findObjectsOfType<ServiceObject>()) {
        // Placed foods are skipped, and the tray is ruled out by its flag because it carries a
        // food number too.
        if (!object->tray && object->foodNumber == number && !object->placed) {
            return object;
        }
    }
    return nullptr;
}

} // namespace game
