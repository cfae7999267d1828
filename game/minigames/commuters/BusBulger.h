#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class BulgeDeformer;
}

namespace game {

// Swells the bus's body as it fills.
class BusBulger : public engine::Component {
public:
    void update() override;

    float startBulge = 0.0F;
    float finalBulge = 0.1F;
    engine::Ref<engine::BulgeDeformer> bulgeModifier;
};

} // namespace game
