/*
 * Steps a throw through time and casts a ray along each short leg until something is hit or the
 * samples run out. The dots are a reused pool: predict places as many as it needs and switches off
 * the rest.
 */
#include "game/minigames/inactive/papertoss/TrajectoryPredictor.h"

#include "engine/core/GameObject.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace game {

using engine::Vector3;

engine::Collider* TrajectoryPredictor::predict(Vector3 from, Vector3 velocity) {
    const Vector3 gravity{0.0F, -9.81F, 0.0F};
    engine::Collider* hitCollider = nullptr;
    std::size_t shown = 0;
    Vector3 at = from;
    for (int sample = 0; sample < maxSamples && hitCollider == nullptr; ++sample) {
        // Adding half the gravity term makes each step exact for constant gravity, so a larger
        // step coarsens the path without bending it away.
        const Vector3 next = at + velocity * step + gravity * (0.5F * step * step);
        velocity = velocity + gravity * step;
        const Vector3 leg = next - at;
        engine::RaycastHit hit;
        // Triggers count as hits too, so a trigger volume also ends the flight and can be the
        // collider returned.
        if (engine::Physics::raycast(scene(), {at, leg.normalized()}, leg.magnitude(), layerMask, hit,
                                     engine::QueryTriggers::Include)) {
            hitCollider = hit.collider;
        }
        at = next;
        // With the default dotEvery of 2 and step of 0.04, dots fall at 0.04, 0.12 and 0.20
        // seconds, and so on.
        if (sample % dotEvery == 0 && shown < dots.size() && dots[shown]) {
            dots[shown]->setActive(true);
            dots[shown]->transform().setPosition(at);
            ++shown;
        }
    }
    for (; shown < dots.size(); ++shown) {
        if (dots[shown]) {
            dots[shown]->setActive(false);
        }
    }
    return hitCollider;
}

void TrajectoryPredictor::hide() {
    for (const auto& dot : dots) {
        if (dot) {
            dot->setActive(false);
        }
    }
}

} // namespace game
