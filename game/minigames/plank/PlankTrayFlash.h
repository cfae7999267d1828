#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <memory>

namespace engine {
class Material;
}

namespace game::plank {

// A quick flash of one material's colour, answered to every judged plank: a fast fade to the flash
// colour, then a slow one back to rest.
class PlankTrayFlash : public engine::Component {
public:
    static PlankTrayFlash& Instance();

    void update() override;

    void buttonPressed();

    bool scaleDown = false;
    bool scaleUp = false;
    float timer = 0.0F;
    float timeDown = 0.125F;
    float timeUp = 1.0F;
    std::shared_ptr<engine::Material> mat;
    engine::Color initialColor;
    engine::Color finalColor;
    engine::Color startingColor;
    engine::Color endColor;
};

} // namespace game::plank
