#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// A car of a level crossing: drives from its start marker to its end marker across the track, then
// parks (inactive) until the crossing sends it again.
class TrainCar : public engine::Component {
public:
    void awake() override;
    void fixedUpdate() override;
    void startAgain();

    std::vector<engine::Ref<engine::GameObject>> cars;
    bool goingRight = false;
    engine::Ref<engine::GameObject> initialPos;
    engine::Ref<engine::GameObject> finalPos;
    float speed = 0.0F;
    float yPos = 0.0F;
    bool destroyed = false;
    bool started = false;
    bool videoCar = false;

private:
    void pickVariant();
};

} // namespace game
