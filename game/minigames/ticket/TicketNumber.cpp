/*
 * Turns a pointer press into keypad input: in each fixed update a key casts a ray from the main
 * camera through the pointer and, if the ray hits this very key, passes its digit or enter to the
 * ticket manager and then plays the press feedback.
 */
#include "game/minigames/ticket/TicketNumber.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/common/Sounds.h"
#include "game/flow/HapticFeedback.h"
#include "game/minigames/ticket/TicketManager.h"

#include <cmath>

namespace game {

bool TicketNumber::pressedOnThisKey() {
    const auto& input = scene().input();
    if (!input.pointerWentDown()) {
        return false;
    }
    const engine::Camera* camera = engine::Camera::main(scene());
    if (camera == nullptr) {
        return false;
    }
    engine::RaycastHit hit;
    const engine::Ray ray = camera->screenPointToRay(input.pointerPosition());
    // Each key casts its own ray, so comparing the hit with this object keeps one press from
    // typing several digits.
    return engine::Physics::raycast(scene(), ray, INFINITY, TicketManager::Instance().layer, hit) &&
           hit.gameObject == &gameObject();
}

void TicketNumber::fixedUpdate() {
    if (!pressedOnThisKey()) {
        return;
    }
    TicketManager& manager = TicketManager::Instance();
    if (enter) {
        manager.pressedEnter();
    } else {
        manager.pressedNumber(number);
    }
    animButton();
    Sounds::play(Sound::Keypad);
    HapticFeedback::lightImpact();
}

void TicketNumber::animButton() {
    if (animator) {
        animator->setTrigger("anim");
    }
}

} // namespace game
