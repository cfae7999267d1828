#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// A piece of modern line: takes the set's dark line colour each time it is shown.
class ModernLineMaterial : public engine::Component {
public:
    void onEnable() override { updateMaterial(); }
    void updateMaterial();

    engine::Ref<engine::MeshRenderer> rend;
};

} // namespace game
