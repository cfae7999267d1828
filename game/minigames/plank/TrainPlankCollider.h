#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::plank {

class TrainPlank;

// On the train's sensing body: the trigger volumes along the track tell the train what to do.
class TrainPlankCollider : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;

    engine::Ref<TrainPlank> trainPlank;
};

} // namespace game::plank
