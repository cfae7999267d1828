#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace platform {

// Writes RGBA8 pixels to a PNG file.
class PngWriter {
public:
    // Rows run from the top of the picture down. False (with `error` filled) when the file can't be written.
    static bool write(const std::filesystem::path& file, int width, int height,
                      std::span<const std::uint8_t> rgbaTopDown, std::string& error);
};

} // namespace platform
