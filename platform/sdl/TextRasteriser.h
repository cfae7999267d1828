#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Turns a text into its coverage, white on nothing: SDL_ttf on the desktop, the browser's canvas on the
// web page (platform/web/TextRasteriser.cpp), both with the same DejaVu fonts.
class TextRasteriser {
public:
    enum class LineAlign { Left, Center, Right };

    struct Bitmap {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> alpha; // rows from the top
    };

    // Opens DejaVuSans.ttf and DejaVuSans-Bold.ttf from `fontFolder`; without them no text draws (logged).
    explicit TextRasteriser(const std::filesystem::path& fontFolder);
    ~TextRasteriser();
    TextRasteriser(const TextRasteriser&) = delete;
    TextRasteriser& operator=(const TextRasteriser&) = delete;

    bool ready() const;
    // The width in pixels of one line of text, as rasterise() would draw it.
    int width(const std::string& text, int pixelSize, bool bold) const;
    // Lines break at line feeds only; nothing (logged) when it does not render.
    std::optional<Bitmap> rasterise(const std::string& text, int pixelSize, bool bold, LineAlign align) const;

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
};

} // namespace platform
