#pragma once

#include <filesystem>
#include <utility>

namespace app {

// The folder of the files the game ships with (config/settings.json, assets/fonts/), found from where
// the running binary is and never from the working folder: in a build tree the folder above the
// binary's own, once installed ../share/games/recess beside it, so an unpacked or moved install runs.
class AssetFolder {
public:
    // For the running binary, read from /proc/self/exe; `argv0` only when that can't be read.
    static AssetFolder ofRunningBinary(const char* argv0);

    std::filesystem::path settingsFile() const { return root_ / "config" / "settings.json"; }
    std::filesystem::path fontFolder() const { return root_ / "assets" / "fonts"; }
    std::filesystem::path crossVideoFolder() const { return root_ / "assets" / "CrossVideos"; }

private:
    explicit AssetFolder(std::filesystem::path root) : root_(std::move(root)) {}
    // The first layout beside `binaryFolder` that has the settings file; else the installed one, so
    // that what's missing is reported where an install keeps it.
    static AssetFolder besideBinary(const std::filesystem::path& binaryFolder);

    std::filesystem::path root_;
};

} // namespace app
