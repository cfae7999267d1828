#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

// The developer frame counter: "FPS :" and the rate of the last frame, or "Pause" while time runs at
// another speed. The scene has it only when the settings ask for it (GameSettings::showFps).
class Fps : public engine::Component {
public:
    static constexpr float pauseWait = 0.5F;
    static constexpr float sampleWait = 0.1F;
    static constexpr float shownWait = 0.5F;

    void start() override;

    // "FPS :" and 1 / frameSeconds rounded to the nearest whole number, halves to even.
    static std::string label(float frameSeconds);

    engine::Ref<engine::Text> text;

private:
    engine::Routine count();
    void show(std::string value);
};

} // namespace game
