#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <memory>

namespace engine {
class Material;
}

namespace game {

// A flash of a tray's colour: a quick fade to `finalColor` and a slow one back to `initialColor`.
// Board cleaning flashes its tray, the plank bridge its landing pads: each mini-game keeps its own
// and calls buttonPressed() for each flash, after setting `mat` (a material of its own) and the two
// colours before the object wakes.
class TrayFlashMat : public engine::Component {
public:
    void awake() override;
    void fixedUpdate() override;

    // Starts a flash from the colour shown; ignored while one has just begun.
    void buttonPressed();

    bool scaleDown = false;
    bool scaleUp = false;
    float timer = 0.0F;
    float timeDown = 0.125F;
    float timeUp = 1.0F;
    std::shared_ptr<engine::Material> mat;
    engine::Color32 initialColor;
    engine::Color32 finalColor;
    engine::Color32 startingColor;
    engine::Color32 endColor;
    engine::Color32 lerpColor;

private:
    void write(engine::Color32 color);
};

} // namespace game
