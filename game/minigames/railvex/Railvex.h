#pragma once

#include "engine/core/Component.h"

namespace game {

// On the train's collider: reacts to the trigger volumes the train runs into.
class Railvex : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;
};

} // namespace game
