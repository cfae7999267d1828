#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Small whole-file reads and writes for service state kept in the data folder.
class AtomicFile {
public:
    // Writes a temporary file beside `path`, syncs it and renames it over `path`, so a reader (or
    // the next start after a crash) sees the old contents or the new ones, never a torn mix.
    // Returns an empty string on success, otherwise the reason.
    static std::string write(const std::filesystem::path& path, std::string_view contents);

    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> read(const std::filesystem::path& path);
};

} // namespace engine
