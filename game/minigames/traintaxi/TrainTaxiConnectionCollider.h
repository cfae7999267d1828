#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class TrainTaxiJunction;

// One of a junction's four arrival sensors: tells the junction when the train drives in.
class TrainTaxiConnectionCollider : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;

    engine::Ref<TrainTaxiJunction> trainTaxiConnection;
};

} // namespace game
