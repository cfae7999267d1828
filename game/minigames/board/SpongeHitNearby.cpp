/*
 * Turns elapsed time into paint hits while the sponge is pressed. update and fixedUpdate both lead
 * to hitStep, but paintIn lets only one of them through, so time is not counted twice. Preview
 * bypasses both the press and the interval and hits every frame.
 */
#include "game/minigames/board/SpongeHitNearby.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/minigames/board/SpongeController.h"

#include <cmath>

namespace game {

void SpongeHitNearby::update() {
    if (preview) {
        ManuallyHitNow();
    } else if (paintIn == PhaseType::EveryFrame) {
        hitStep(scene().clock().deltaTime());
    }
}

void SpongeHitNearby::fixedUpdate() {
    if (!preview && paintIn == PhaseType::EveryPhysicsStep) {
        hitStep(scene().clock().fixedDeltaTime());
    }
}

void SpongeHitNearby::hitStep(float dt) {
    // Time also builds up while the sponge is lifted, so a press after a long enough pause paints
    // at once.
    current += dt;
    if (!SpongeController::Instance().pressing) {
        // A lifted finger ends the stroke, or the next press would draw a line across the board.
        endStroke(*this);
        return;
    }
    if (interval > 0.0F) {
        if (current < interval) {
            return;
        }
        // The remainder carries over to keep the average rate: at an interval of 0.05, a current
        // of 0.07 hits and leaves 0.02. A long frame still gives one hit, as 0.12 also leaves
        // 0.02.
        current = std::fmod(current, interval);
    }
    ManuallyHitNow();
}

void SpongeHitNearby::ManuallyHitNow() {
    submitPoint({preview, priority, pressure, transform().position(), transform().rotation()}, *this);
}

} // namespace game
