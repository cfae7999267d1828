#pragma once

namespace engine {
class Scene;
} // namespace engine

namespace game {

class CrossManager;

// Builds the cross-promotion panel: its own canvas, the video picture, the promoted game's name and
// the coloured play button, with the video player and CrossManager on the canvas object.
class CrossPromoBuilder {
public:
    // Above the game's screens, below the consent menu.
    static constexpr int sortOrder = 500;

    static CrossManager& build(engine::Scene& scene);
};

} // namespace game
