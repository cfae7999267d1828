#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// A direction arrow painted in the active scenery set's arrow colour.
class ArrowMaterial : public engine::Component {
public:
    void onEnable() override { updateMaterial(); }
    void updateMaterial();

    engine::Ref<engine::MeshRenderer> rend;
};

} // namespace game
