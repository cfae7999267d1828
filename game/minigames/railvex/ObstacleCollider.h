#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class TrainObstacle;

// The trigger volume in front of a gate: tells the gate once that the train is coming.
class ObstacleCollider : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;

    engine::Ref<TrainObstacle> trainObstacle;
    bool anim = false;
};

} // namespace game
