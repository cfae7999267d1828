#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace testing_support {

// A PNG read back as RGBA8, rows from the top, for checking what the window showed.
struct PngImage {
    struct Pixel {
        int r = 0;
        int g = 0;
        int b = 0;
        int a = 0;
    };

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    static std::optional<PngImage> read(const std::filesystem::path& file);
    // x from the left, y from the top.
    Pixel at(int x, int y) const;
    // The mean colour of a rectangle given as fractions of the picture (0 to 1, y from the top).
    Pixel mean(double left, double top, double right, double bottom) const;
    // How many distinct colours (quantised to 4 bits a channel) the picture holds.
    int colourCount() const;
};

// A rough name for a colour, enough to tell sky from grass from track: "white", "grey", "dark",
// "red", "orange", "brown", "yellow", "green", "lightblue", "blue", "purple".
const char* colourFamily(PngImage::Pixel p);

} // namespace testing_support
