#pragma once

#include <string>

namespace game {

// One promotion video of a game in the cross-promotion document.
struct VideoContent {
    std::string name; // also the name of a shipped clip that replaces the download
    bool available = false;
    std::string link; // streamed when no shipped clip has the name
};

} // namespace game
