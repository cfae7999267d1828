#include "game/flow/Fps.h"

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace game {

std::string Fps::label(float frameSeconds) {
    if (!(frameSeconds > 0.0F)) {
        return "FPS :0"; // no frame has been timed yet
    }
    // nearbyint rounds halves to even in the default rounding mode.
    return "FPS :" + std::to_string(static_cast<long long>(std::nearbyint(1.0 / frameSeconds)));
}

void Fps::start() {
    startRoutine(count());
}

void Fps::show(std::string value) {
    if (text) {
        text->setText(std::move(value));
    }
}

engine::Routine Fps::count() {
    const engine::Clock& clock = scene().clock();
    while (true) {
        if (clock.timeScale() != 1.0F) {
            show("Pause");
            co_await engine::WaitForSeconds{pauseWait};
            continue;
        }
        co_await engine::WaitForSeconds{sampleWait};
        show(label(clock.frameDeltaTime()));
        co_await engine::WaitForSeconds{shownWait};
    }
}

} // namespace game
