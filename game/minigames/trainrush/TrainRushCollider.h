#pragma once

#include "engine/core/Component.h"

namespace game {

// The train's sensing body: what it runs into decides the round.
class TrainRushCollider : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;
};

} // namespace game
