#pragma once

#include "engine/core/SceneSystem.h"
#include "engine/math/Color.h"

namespace engine {

// Scene-wide render values: reach them with scene.system<RenderSettings>().
class RenderSettings : public SceneSystem {
public:
    explicit RenderSettings(Scene& scene) : SceneSystem(scene, SystemOrder::RenderSettings) {}

    // Shadows are drawn up to this distance from the camera; zero or less draws none.
    float shadowDistance = 50.0F;
    Color ambientLight{0.45F, 0.45F, 0.5F, 1.0F};
    // Linear fog from the start distance (clear) to the end distance (fog colour only).
    bool fog = false;
    Color fogColor{0.5F, 0.5F, 0.5F, 1.0F};
    float fogStartDistance = 0.0F;
    float fogEndDistance = 300.0F;
};

} // namespace engine
