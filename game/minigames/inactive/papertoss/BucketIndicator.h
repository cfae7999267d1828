#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// A marker over the bin, shown while the round is played.
class BucketIndicator : public engine::Component {
public:
    void update() override;

    engine::Ref<engine::GameObject> indicator;
};

} // namespace game
