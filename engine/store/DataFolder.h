#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Where the game keeps its files: the command-line flag if given, else $RECESS_DATA_DIR, else
// $XDG_DATA_HOME/recess, else $HOME/.local/share/recess. Empty values count as unset, and so does a relative
// XDG_DATA_HOME, which the XDG rules call invalid.
std::filesystem::path resolveDataFolder(std::optional<std::filesystem::path> commandLineFlag);

} // namespace engine
