/*
 * Builds the data folder's path from the first source that yields a usable value, logging only
 * when it falls back to a relative path. No folder is created or checked here.
 */
#include "engine/store/DataFolder.h"

#include "engine/log/Log.h"

#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

std::optional<std::filesystem::path> fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

} // namespace

std::filesystem::path resolveDataFolder(std::optional<std::filesystem::path> commandLineFlag) {
    if (commandLineFlag && !commandLineFlag->empty()) {
        return *commandLineFlag;
    }
    if (auto folder = fromEnvironment("RECESS_DATA_DIR")) {
        return *folder;
    }
    // The shared base folders get "recess" appended: XDG_DATA_HOME=/data gives /data/recess, while
    // RECESS_DATA_DIR=/data gives /data itself.
    if (auto dataHome = fromEnvironment("XDG_DATA_HOME"); dataHome && dataHome->is_absolute()) {
        return *dataHome / "recess";
    }
    if (auto home = fromEnvironment("HOME")) {
        return *home / ".local" / "share" / "recess";
    }
    const std::filesystem::path fallback = "recess-data";
    Log::line("data folder: neither RECESS_DATA_DIR, XDG_DATA_HOME nor HOME is set; using " +
              fallback.string() + " in the working folder");
    return fallback;
}

} // namespace engine
