#pragma once

#include "platform/SafeAreaSource.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace engine {
class Scene;
}

namespace platform {

// The game on a web page: the browser's animation frames drive the frame loop, WebGL 2 on the page's
// canvas (the whole page) draws, touches and the mouse are the finger, the page's visibility pauses and
// resumes, Web Audio plays and the data folder is kept in IndexedDB.
class WebApp {
public:
    struct Options {
        std::filesystem::path fontFolder;
        std::filesystem::path dataFolder;
        // Called before every frame (the bot's turn, when the page asks for it).
        std::function<void()> beforeFrame;
        // The edges a notch or home indicator covers; none when not given.
        std::shared_ptr<const SafeAreaSource> safeArea;
    };

    // Hands the scene, which must live as long as the page, to the browser's frame loop and returns
    // at once; false (logged) when the page has no WebGL 2.
    static bool start(engine::Scene& scene, const Options& options);
};

} // namespace platform
