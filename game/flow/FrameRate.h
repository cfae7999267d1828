#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace game {

// Asks the engine for the game's frame rate when the scene starts.
class FrameRate : public engine::Component {
public:
    static constexpr int target = 60;

    void awake() override { scene().clock().setTargetFrameRate(target); }
};

} // namespace game
