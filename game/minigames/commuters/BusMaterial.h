#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

namespace game {

// Turns the bus from yellow to red as it fills.
class BusMaterial : public engine::Component {
public:
    void awake() override;
    void update() override;

    engine::Ref<engine::MeshRenderer> rend;
    std::shared_ptr<engine::Material> yellowMat;
    std::shared_ptr<engine::Material> redMat;

private:
    std::shared_ptr<engine::Material> own_;
};

} // namespace game
