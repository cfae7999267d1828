#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class TrainTaxiTrain;

// On one of the train's two sensing bodies: the one with `colliderHit` runs into obstacles, the
// other picks passengers up.
class TrainTaxiCollider : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;

    engine::Ref<TrainTaxiTrain> trainTaxi;
    bool colliderHit = false;

private:
    void pickUp(engine::GameObject& volume);
};

} // namespace game
