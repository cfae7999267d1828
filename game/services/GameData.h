#pragma once

#include "game/services/VideoContent.h"

#include <string>
#include <vector>

namespace game {

// One promoted game of the cross-promotion document.
struct GameData {
    std::string gameName;
    std::string bundleID;
    int index = 0;
    bool available = false; // read, not consulted
    bool availableOnAndroid = false;
    std::vector<VideoContent> videos; // "VideoContent"
    std::string clickTrackerURL;      // "{0}" the running game's identifier, "{1}" the tracking label
    std::string impressionTrackerURL; // read, not used
};

} // namespace game
