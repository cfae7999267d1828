#pragma once

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace game {

// Builds the consent menu that QuilloAds shows when consent applies and was never given: a consent
// toggle, the privacy-policy link and a confirm button that only acts while the toggle is on.
class ConsentPanelBuilder {
public:
    // Above the game's screens, below the ad service's video.
    static constexpr int sortOrder = 1000;

    // Builds the menu hidden, on a canvas of its own, and returns its root (QuilloAds::gdprMenu).
    static engine::GameObject& build(engine::Scene& scene);
};

} // namespace game
