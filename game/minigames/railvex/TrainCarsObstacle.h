#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class TrainCar;

// A level crossing that sends its pool of cars across the track, one every few seconds, while the
// level is built and the train has not yet passed it.
class TrainCarsObstacle : public engine::Component {
public:
    void update() override;
    void createNewCar();
    void randomTime();

    std::vector<engine::Ref<TrainCar>> cars;
    int currentCar = 0;
    bool goingRight = false;
    float minTime = 2.0F;
    float maxTime = 4.0F;
    float minSpeed = 3.0F;
    float maxSpeed = 3.5F;
    engine::Ref<engine::GameObject> rightStartPos;
    engine::Ref<engine::GameObject> leftStartPos;
    engine::Ref<engine::GameObject> rightFirstStartPos;
    engine::Ref<engine::GameObject> leftFirstStartPos;
    float timer = 10.0F;
    float time = 0.0F;
    bool first = false;
};

} // namespace game
