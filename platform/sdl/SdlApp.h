#pragma once

#include "platform/SafeAreaSource.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Scene;
}

namespace platform {

class GlWindow;

// The game in a desktop window: SDL2 events to the engine's input, the frame loop on the real clock
// (or on simulated time for a screenshot), and the GL renderer after every frame.
class SdlApp {
public:
    struct Options {
        int width = 540;
        int height = 960;
        // Run fixed 1/60 s frames up to `screenshotAfter` simulated seconds, write the window as a PNG, stop.
        std::optional<std::filesystem::path> screenshot;
        double screenshotAfter = 3.0;
        // Run this many real seconds without waiting for the display, then print the frame figures.
        std::optional<double> measureSeconds;
        // Where DejaVuSans.ttf and DejaVuSans-Bold.ttf are.
        std::filesystem::path fontFolder;
        // Run fixed 1/60 s frames without waiting and draw one in `fastDrawInterval` (one a simulated
        // second): many levels of play in little time, every set still drawn.
        bool fast = false;
        // The edges a notch or home indicator covers; none when not given.
        std::shared_ptr<const SafeAreaSource> safeArea;
    };
    // Asked before every frame; answering false ends the run.
    using FrameHook = std::function<bool()>;
    static constexpr int fastDrawInterval = 60;

    // Opens the window. Without a display (or GL) it prints one line saying so and gives nothing.
    static std::unique_ptr<SdlApp> open(const Options& options);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Runs the scene until the window closes, Escape is pressed, the hook says stop, or the
    // screenshot or measurement is done; a measurement ended early still prints its figures. The process
    // exit code: 0, or 1 when the screenshot failed.
    int run(engine::Scene& scene, const FrameHook& beforeFrame = {});

private:
    SdlApp(const Options& options, std::unique_ptr<GlWindow> window);

    Options options_;
    std::unique_ptr<GlWindow> window_;
};

} // namespace platform
