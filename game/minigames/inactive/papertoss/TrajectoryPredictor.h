#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class Collider;
class GameObject;
} // namespace engine

namespace game {

// Draws a throw's flight under gravity as a row of dots, up to the first collider it would meet,
// and reports that collider. Redrawn every frame; hidden on request.
class TrajectoryPredictor : public engine::Component {
public:
    engine::Collider* predict(engine::Vector3 from, engine::Vector3 velocity);
    void hide();

    std::vector<engine::Ref<engine::GameObject>> dots;
    float step = 0.04F; // seconds of flight between samples
    int maxSamples = 90;
    int dotEvery = 2; // samples per dot
    int layerMask = ~0;
};

} // namespace game
