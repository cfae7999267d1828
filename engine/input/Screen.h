#pragma once

namespace engine {

// The drawable area in pixels; the platform keeps it current.
struct Screen {
    int width = 1080;
    int height = 1920;
};

} // namespace engine
