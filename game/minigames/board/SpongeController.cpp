/*
 * Each physics step moves the sponge image to the pointer or touch, drops the 3D washer onto the
 * tray under it and eases the sponge's rotation toward newRotation. The input readers set
 * pressing, which tickHaptics reads here and SpongeHitNearby reads to decide whether to paint.
 * tickHaptics runs before the readers, so it works from the press state left by the previous step.
 */
#include "game/minigames/board/SpongeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/SceneInstance.h"
#include "game/common/Sounds.h"
#include "game/flow/HapticFeedback.h"
#include "game/minigames/board/BoardManager.h"

#include <cmath>

namespace game {

using engine::Quaternion;
using engine::Vector3;

SpongeController& SpongeController::Instance() {
    return sceneInstance<SpongeController>("SpongeController");
}

void SpongeController::fixedUpdate() {
    const float dt = scene().clock().fixedDeltaTime();
    tickHaptics(dt);
    readPointer();
    readTouches();
    placeWasher();
    transform().setRotation(smoothDamp(transform().rotation(), newRotation, refRot, smoothTime, dt));
    // The sponge's own turn is smoothed above; the washer's local rotation is reset so that it
    // adds no turn to its parent's.
    if (steamWasher3d) {
        steamWasher3d->transform().setLocalRotation(Quaternion::identity());
    }
}

void SpongeController::tickHaptics(float dt) {
    if (!pressing || !BoardManager::Instance().playing) {
        return;
    }
    // The timer advances only during a press while the board is playing, and keeps its value
    // between presses. It restarts from zero, not from the remainder: with steps of 0.04 s and a
    // limit of 0.1 s it fires on the third step, at 0.12.
    timerHaptic += dt;
    if (timerHaptic >= timeBetweenHaptics) {
        timerHaptic = 0.0F;
        Sounds::play(Sound::Foam);
        HapticFeedback::lightImpact();
    }
}

void SpongeController::readPointer() {
    const engine::Input& input = scene().input();
    if (input.pointerWentDown()) {
        moveTo(input.pointerPosition());
        playSteamParticles();
        particlesActive = true;
        pressing = true;
    } else if (input.pointerHeld()) {
        moveTo(input.pointerPosition());
        pressing = true;
        if (!particlesActive) {
            playSteamParticles();
        }
    }
    if (input.pointerReleased()) {
        stopSteamParticles();
        particlesActive = false;
        pressing = false;
    }
}

void SpongeController::readTouches() {
    // Touches are handled after the pointer and in list order, so the last touch with a phase
    // other than Stationary decides pressing for this step.
    for (const engine::Touch& touch : scene().input().touches()) {
        switch (touch.phase) {
        case engine::TouchPhase::Began:
            moveTo(touch.position);
            playSteamParticles();
            pressing = true;
            break;
        case engine::TouchPhase::Moved:
            moveTo(touch.position);
            pressing = true;
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            stopSteamParticles();
            pressing = false;
            break;
        case engine::TouchPhase::Stationary:
            break;
        }
    }
}

void SpongeController::moveTo(engine::Vector2 screenPoint) {
    const Vector3 at = transform().position();
    // The sponge lives in screen pixels, so the screen point goes straight into x and y with no
    // camera projection.
    transform().setPosition(Vector3{screenPoint.x, screenPoint.y, at.z} + offset);
}

void SpongeController::playSteamParticles() {
    for (const auto& effect : steamParticles) {
        if (effect) {
            effect->play();
        }
    }
}

void SpongeController::stopSteamParticles() {
    for (const auto& effect : steamParticles) {
        if (effect) {
            effect->stop();
        }
    }
}

void SpongeController::placeWasher() {
    engine::Camera* camera = engine::Camera::main(scene());
    if (camera == nullptr || !steamWasher3d) {
        return;
    }
    const engine::Vector2 pointer = scene().input().pointerPosition();
    // The ray starts from the pointer shifted by the same offset as the image, which keeps the
    // washer under the drawn sponge. When it misses the tray the washer stays where it last was.
    const engine::Ray ray = camera->screenPointToRay({pointer.x + offset.x, pointer.y + offset.y});
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(scene(), ray, INFINITY, trayLayerMask, hit)) {
        return;
    }
    engine::Transform& washer = steamWasher3d->transform();
    // The hit point is in world space, so it is set first and read back in the parent's space;
    // only then can the local z be pinned to washerDepth while x and y follow the hit.
    washer.setPosition(hit.point);
    const Vector3 local = washer.localPosition();
    washer.setLocalPosition({local.x, local.y, washerDepth});
}

Quaternion SpongeController::smoothDamp(Quaternion current, Quaternion target, Quaternion& velocity,
                                        float smoothTime, float dt) {
    // q and -q are the same rotation, so the target is negated when it lies in the opposite half.
    // From (0,0,0,1) to (0,0,0,-1) the dot is -1, the target becomes (0,0,0,1) and nothing turns;
    // unflipped, the blend would pass through zero.
    if (Quaternion::dot(current, target) <= 0.0F) {
        target = {-target.x, -target.y, -target.z, -target.w};
    }
    using engine::Mathf;
    Quaternion r{Mathf::smoothDamp(current.x, target.x, velocity.x, smoothTime, dt),
                 Mathf::smoothDamp(current.y, target.y, velocity.y, smoothTime, dt),
                 Mathf::smoothDamp(current.z, target.z, velocity.z, smoothTime, dt),
                 Mathf::smoothDamp(current.w, target.w, velocity.w, smoothTime, dt)};
    const float length = std::sqrt(Quaternion::dot(r, r));
    if (length > 0.0F) {
        r = {r.x / length, r.y / length, r.z / length, r.w / length};
    }
    // Normalizing changed the result, so the velocity is taken again from the distance really
    // covered: x moving 0.01 in 0.02 s gives 0.5. A zero dt skips the division.
    if (dt > 0.0F) {
        velocity = {(r.x - current.x) / dt, (r.y - current.y) / dt, (r.z - current.z) / dt,
                    (r.w - current.w) / dt};
    }
    return r;
}

} // namespace game
