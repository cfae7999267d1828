#pragma once

#include "engine/input/Screen.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    bool bot = false;
    bool fps = false;
    bool fast = false;
    bool shopPanel = false;
    bool objectShop = false;
    bool catalog = false;
    std::optional<int> shopRoom;       // 1 or 2
    std::optional<std::string> reward; // a reward screen to open: chest, smallchest, backpack, offer, jackpot
    std::optional<std::string> screen; // a level screen to go to: playing, win, loss
    std::optional<double> seconds;
    std::optional<int> levels;
    std::optional<std::string> miniGame;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> config;
    std::optional<std::filesystem::path> screenshot;
    std::optional<double> measureSeconds;
    double screenshotAfter = 3.0;
    int width = 540;
    int height = 960;
    engine::SafeAreaInsets safeArea; // window pixels
    std::uint64_t seed = 1;
};

// Parses the flags; on a bad flag returns nothing and fills `error`.
class CommandLine {
public:
    static std::optional<Options> parse(const std::vector<std::string>& args, std::string& error);
    static std::string usage();
};

} // namespace app
