#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CommuterKid;

// A child's door sensor: passing the bus door's trigger counts the child into the bus.
class KidCommuterCollider : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;

    engine::Ref<CommuterKid> commuterKid;
};

} // namespace game
