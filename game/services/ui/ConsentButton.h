#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/services/ui/CustomButtonBase.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace game {

// The consent toggle: each press flips it and tells the ad gateway.
class ConsentButton : public CustomButtonBase {
public:
    void onEnable() override;
    void OnButtonPressed() override;
    // Shows the state: `on` or `off` picture, background and shadow colours.
    void Set(bool value);
    bool GetState() const { return state; }

    bool state = false;
    engine::Ref<engine::GameObject> on;
    engine::Ref<engine::GameObject> off;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> shadow;
    // The background takes offColor while the toggle is set and onColor while it is clear.
    engine::Color onColor;
    engine::Color offColor;
};

} // namespace game
