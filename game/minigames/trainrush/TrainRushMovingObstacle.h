#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
} // namespace engine

namespace game {

// An obstacle that drives down its lane towards the oncoming train once its launch volume is
// entered, and stays wherever it stopped until it is launched again.
class TrainRushMovingObstacle : public engine::Component {
public:
    void fixedUpdate() override;

    void startMoving();
    void resetObstacle();
    void stopObstacle() { moving = false; }

    engine::Ref<engine::GameObject> train;
    float speed = 50.0F;
    bool moving = false;
};

} // namespace game
