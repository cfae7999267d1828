#pragma once

#include <filesystem>
#include <functional>

namespace engine {
class Scene;
}

namespace platform {

// The game on a web page: the browser's animation frames drive the frame loop, WebGL 2 on the page's
// canvas draws, touches and the mouse are the finger, the page's visibility pauses and resumes, Web
// Audio plays and the data folder is kept in IndexedDB.
class WebApp {
public:
    struct Options {
        std::filesystem::path fontFolder;
        std::filesystem::path dataFolder;
        // Called before every frame (the bot's turn, when the page asks for it).
        std::function<void()> beforeFrame;
    };

    // Hands the scene, which must live as long as the page, to the browser's frame loop and returns
    // at once; false (logged) when the page has no WebGL 2.
    static bool start(engine::Scene& scene, const Options& options);
};

} // namespace platform
