#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

namespace game {

// Gives a car body one of a few paints when it is created.
class CarMaterial : public engine::Component {
public:
    void awake() override;

    std::vector<std::shared_ptr<engine::Material>> materials;
    int materialToChange = 0;
    engine::Ref<engine::MeshRenderer> rend;
};

} // namespace game
