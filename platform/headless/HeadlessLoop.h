#pragma once

#include <functional>

namespace engine {
class Scene;
}

namespace platform {

// Drives a scene without window or GL, on simulated 60 Hz frames as fast as the machine allows.
class HeadlessLoop {
public:
    static constexpr float frameSeconds = 1.0F / 60.0F;

    // Runs frames for `seconds` of simulated time, or until `stop` answers true.
    static void run(engine::Scene& scene, double seconds, const std::function<bool()>& stop = {});
};

} // namespace platform
