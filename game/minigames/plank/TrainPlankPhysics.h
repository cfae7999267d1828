#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game::plank {

// On the physical copy of a train: when it comes into play each part takes the placement of the
// train's part with the same index, so the copy starts where the train stands.
class TrainPlankPhysics : public engine::Component {
public:
    void awake() override;

    std::vector<engine::Ref<engine::GameObject>> trainParts;
};

} // namespace game::plank
