/*
 * Advances the scene by a fixed step, asking `stop` before each frame.
 */
#include "platform/headless/HeadlessLoop.h"

#include "engine/core/Scene.h"
#include "engine/time/FrameLoop.h"

namespace platform {

void HeadlessLoop::run(engine::Scene& scene, double seconds, const std::function<bool()>& stop) {
    // Adding 0.5 rounds to the nearest frame: 1 second gives 60, where plain truncation could give
    // 59.
    const auto frames = static_cast<long long>(seconds / frameSeconds + 0.5);
    for (long long i = 0; i < frames; ++i) {
        if (stop && stop()) {
            return;
        }
        engine::FrameLoop::advance(scene, frameSeconds);
    }
}

} // namespace platform
