#pragma once

#include <filesystem>
#include <system_error>

namespace engine {

// Renames an unusable database and its -wal/-shm companions to "<name>.bad-YYYYMMDD-HHMMSS" (wall-clock
// time, with a counter when that name is taken) so that a fresh file can start in its place.
// Returns the new name of the main file; on failure `error` is set.
std::filesystem::path moveAside(const std::filesystem::path& file, std::error_code& error);

} // namespace engine
