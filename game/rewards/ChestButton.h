#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace game {

// The chest's button in a chest room. The chests stand in the 3D room, so a tap is found by a ray
// from the camera: one that lands on this object's collider, not on the interface over it, runs
// `onTap`. Hiding the object takes the button away.
class ChestButton : public engine::Component {
public:
    void update() override;

    std::function<void()> onTap;

private:
    bool tappedThisFrame();
};

} // namespace game
