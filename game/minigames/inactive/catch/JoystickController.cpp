/*
 * Steers the player's kid with an on-screen stick made of an area and a knob. Each physics step
 * reads the pointer: a press wakes the stick, holding moves the knob and sets the speed, and a
 * release stops the kid and sends both parts home. The manager switches the whole control on and
 * off through StartStopController.
 */
#include "game/minigames/inactive/catch/JoystickController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/fx/Tween.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/inactive/catch/CatchManager.h"

namespace game {

using engine::Ease;
using engine::Tween;
using engine::Vector3;

namespace {
constexpr float pressedAreaScale = 0.8F;
constexpr float pressedAreaAlpha = 0.8F;
constexpr float fadeSeconds = 0.15F;
constexpr float returnSeconds = 0.25F;
constexpr float restScale = 0.75F;
constexpr float areaCatchUp = 0.1F;

Vector3 screenOf(const engine::GameObject& object) {
    const auto* rect = object.getComponent<engine::RectTransform>();
    const engine::Vector2 at = rect != nullptr ? rect->screenPosition() : engine::Vector2{};
    return {at.x, at.y, 0.0F};
}

void placeOnScreen(engine::GameObject& object, Vector3 at) {
    if (auto* rect = object.getComponent<engine::RectTransform>()) {
        rect->setScreenPosition({at.x, at.y});
    }
}
} // namespace

void JoystickController::start() {
    // The sizes come from the area's width on screen. A width of 300 gives a knob radius of 60 and
    // a reach of 90, and the kid walks once the knob is more than 6 from the area's centre, a
    // tenth of the radius.
    speedThreshold = 0.1F * maxSpeed;
    const auto* rect = gameObject().getComponent<engine::RectTransform>();
    controllerMaxRadius = 0.2F * (rect != nullptr ? rect->screenRect().width : 0.0F);
    joystickAreaMaxRadius = 1.5F * controllerMaxRadius;
    initialPosition = areaPosition();
    idle();
}

Vector3 JoystickController::areaPosition() const {
    return screenOf(gameObject());
}

Vector3 JoystickController::knobPosition() const {
    return joystickController ? screenOf(*joystickController) : areaPosition();
}

void JoystickController::placeArea(Vector3 at) {
    placeOnScreen(gameObject(), at);
}

void JoystickController::placeKnob(Vector3 at) {
    if (joystickController) {
        placeOnScreen(*joystickController, at);
    }
}

void JoystickController::fixedUpdate() {
    // While stopped, pointer events go unread, releases included, which is why StartStopController
    // ends a held drag itself.
    if (stopController) {
        return;
    }
    const auto& input = scene().input();
    const bool playing = CatchManager::Instance().playing;
    if (input.pointerWentDown() && playing) {
        press();
    }
    // A press in this same step has already cleared mouseUp, so the drag takes effect at once.
    if (input.pointerHeld() && playing && !mouseUp) {
        hold();
    }
    if (input.pointerReleased() && !mouseUp) {
        release();
    }
}

void JoystickController::press() {
    mouseUp = false;
    placeKnob(areaPosition());
    // Also ends the return started by release, which would otherwise keep pulling the area and
    // knob home under the finger.
    Tween::cancel(gameObject());
    Tween::scale(gameObject(), Vector3::one() * pressedAreaScale, easeDuration).setEase(Ease::OutElastic);
    if (joystickController) {
        Tween::cancel(*joystickController);
        Tween::scale(*joystickController, Vector3::one(), 1.25F * easeDuration).setEase(Ease::OutElastic);
    }
    if (areaImage) {
        Tween::fade(areaImage->gameObject(), pressedAreaAlpha, fadeSeconds);
    }
    if (controllerImage) {
        Tween::fade(controllerImage->gameObject(), 1.0F, fadeSeconds);
    }
}

// Lets the area trail the knob, places the knob under the pointer within reach, then turns the
// distance between the two into speed.
void JoystickController::hold() {
    const engine::Vector2 pointer = scene().input().pointerPosition();
    currentMousePosition = {pointer.x, pointer.y, 0.0F};
    Vector3 area = areaPosition();
    // The knob is still where the previous step left it, so the area follows one step behind.
    controllerToJoystickAreaDistance = Vector3::distance(knobPosition(), area);
    if (controllerToJoystickAreaDistance > controllerMaxRadius) {
        const Vector3 towards = (knobPosition() - area).normalized();
        // Closes a tenth of the excess per step: with a radius of 60 and the knob 80 away, the
        // area moves by 2.
        area = area + towards * (areaCatchUp * (controllerToJoystickAreaDistance - controllerMaxRadius));
        placeArea(area);
    }
    // Reach is measured from the resting place, not from the moving area, so the stick as a whole
    // stays near home.
    Vector3 reach = currentMousePosition - initialPosition;
    controllerToInitialPositionDistance = reach.magnitude();
    if (controllerToInitialPositionDistance > joystickAreaMaxRadius) {
        reach = reach.normalized() * joystickAreaMaxRadius;
    }
    placeKnob(initialPosition + reach);
    distanceVector = knobPosition() - area;
    const float reachOfMax =
        controllerMaxRadius > 0.0F ? distanceVector.magnitude() / controllerMaxRadius : 0.0F;
    // Full speed comes at one radius and is capped beyond it: at a radius of 60, a distance of 30
    // gives half of maxSpeed.
    currentSpeed = engine::Mathf::clamp(reachOfMax * maxSpeed, 0.0F, maxSpeed);
    if (currentSpeed > speedThreshold) {
        walk();
    } else {
        idle();
    }
}

// Screen right and up, laid on the ground and turned a quarter to the camera's view of the yard.
void JoystickController::walk() {
    const Vector3 offset = currentMousePosition - areaPosition();
    // Screen up becomes -X and screen right becomes +Z, matching the camera that looks down the
    // yard.
    direction = engine::Quaternion::euler(0.0F, -90.0F, 0.0F) * Vector3{offset.x, 0.0F, offset.y};
    // A near-zero offset has no usable direction to normalize, so the previous velocity and facing
    // are kept.
    if (direction.sqrMagnitude() < 1e-6F) {
        return;
    }
    direction = direction.normalized();
    if (rb) {
        // currentSpeed is in units per physics step, so dividing by the step's length gives the
        // velocity per second.
        rb->setVelocity(direction * (currentSpeed / scene().clock().fixedDeltaTime()));
    }
    if (player && player->transform().childCount() > 0) {
        // Only the model turns, not the player's root; the first kid in line reads this facing to
        // find its place behind.
        player->transform().child(0)->setRotation(engine::Quaternion::lookRotation(direction));
    }
    if (!inWalk && anim) {
        anim->setBool("walking", true);
    }
    inWalk = true;
    inIdle = false;
}

void JoystickController::idle() {
    if (rb) {
        rb->setVelocity(Vector3::zero());
    }
    if (anim) {
        anim->setBool("walking", false);
    }
    inWalk = false;
    inIdle = true;
}

void JoystickController::release() {
    mouseUp = true;
    currentSpeed = 0.0F;
    idle();
    const Vector3 areaFrom = areaPosition();
    const Vector3 knobFrom = knobPosition();
    const Vector3 home = initialPosition;
    // The callback runs over later frames, so it holds a reference and checks it each time before
    // touching the controller.
    const engine::Ref<JoystickController> self(*this);
    Tween::value(gameObject(), 0.0F, 1.0F, returnSeconds, [self, areaFrom, knobFrom, home](float t) {
        if (self) {
            self->placeArea(Vector3::lerp(areaFrom, home, t));
            self->placeKnob(Vector3::lerp(knobFrom, home, t));
        }
    });
    Tween::scale(gameObject(), Vector3::one() * restScale, fadeSeconds).setEase(Ease::InQuint);
    if (joystickController) {
        Tween::scale(*joystickController, Vector3::one() * restScale, fadeSeconds).setEase(Ease::InQuint);
    }
}

void JoystickController::StartStopController(bool start) {
    if (start) {
        stopController = false;
        return;
    }
    // Leaves mouseUp set, so after a restart a finger still on the screen does nothing until a new
    // press.
    if (!mouseUp) {
        release();
    }
    idle();
    stopController = true;
}

} // namespace game
