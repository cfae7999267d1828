#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

#include <vector>

namespace engine {
class Animator;
}

namespace game {

class ObstacleHit;

// A gate on the track: its barrier opens and its cars drive off shortly after the train comes near.
class TrainObstacle : public engine::Component {
public:
    TrainObstacle();

    void reachedGate();
    void gateOpen();

    engine::Ref<engine::Animator> gateAnimator;
    std::vector<engine::Ref<engine::Animator>> carObstacleAnimators;
    std::vector<float> delayAnim;
    float delayGateOpen = 0.0F;
    std::vector<engine::Ref<ObstacleHit>> gates;

private:
    engine::Routine startCar(std::size_t index, float delay);
};

} // namespace game
