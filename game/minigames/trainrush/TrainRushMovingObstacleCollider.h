#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class TrainRushMovingObstacle;

// The launch volume of a moving obstacle: the train entering it sets the obstacle off.
class TrainRushMovingObstacleCollider : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;

    engine::Ref<TrainRushMovingObstacle> train;
};

} // namespace game
