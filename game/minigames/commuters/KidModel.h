#pragma once

#include "engine/core/Template.h"

namespace engine {
class Scene;
class Transform;
} // namespace engine

namespace game {

class CommuterFigure;
class CommuterKidInsideBus;

// The children of the commuters stop, from primitives: a big head with skin and hair, a small body
// in one of several outfits and a school backpack.
class KidModel {
public:
    static constexpr float radius = 0.2F; // of a child's body
    static constexpr float height = 1.1F;

    // A waiting child: its body, door sensor and figure.
    static engine::Template waitingKid();
    // A seated child on `seat` of a bus, hidden until the bus seats it.
    static CommuterKidInsideBus& seatedKid(engine::Scene& scene, engine::Transform& seat);

private:
    static void dress(engine::Scene& scene, CommuterFigure& kid);
};

} // namespace game
