/*
 * Loads a PNG through libpng's simplified API into one RGBA byte buffer, then answers questions
 * about it: a single pixel, the average of a region, a count of coarse colours. mean() reads
 * through at(), whose clamping keeps a region that touches the far edge inside the buffer.
 * colourFamily() needs no image; it sorts a pixel, such as one from mean(), by brightness, then
 * saturation, then hue.
 */
#include "tests/tools/PngImage.h"

#include <algorithm>
#include <cmath>
#include <png.h>
#include <set>

namespace testing_support {

std::optional<PngImage> PngImage::read(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
        return std::nullopt;
    }
    // Makes libpng convert whatever the file holds to four bytes a pixel; PNG_IMAGE_SIZE below
    // depends on it.
    image.format = PNG_FORMAT_RGBA;
    PngImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

PngImage::Pixel PngImage::at(int x, int y) const {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const auto i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

PngImage::Pixel PngImage::mean(double left, double top, double right, double bottom) const {
    const int x0 = static_cast<int>(left * width);
    // At least one column, as with the rows below, so n is never zero: at width 100, left and
    // right both 0.5 cover just column 50.
    const int x1 = std::max(x0 + 1, static_cast<int>(right * width));
    const int y0 = static_cast<int>(top * height);
    const int y1 = std::max(y0 + 1, static_cast<int>(bottom * height));
    long sum[4] = {0, 0, 0, 0};
    long n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Pixel p = at(x, y);
            sum[0] += p.r;
            sum[1] += p.g;
            sum[2] += p.b;
            sum[3] += p.a;
            ++n;
        }
    }
    return {static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n), static_cast<int>(sum[2] / n),
            static_cast<int>(sum[3] / n)};
}

int PngImage::colourCount() const {
    std::set<int> seen;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        // Alpha is left out. 255, 128, 16 becomes 15, 8, 1 and packs to 0xF81.
        seen.insert((rgba[i] >> 4) << 8 | (rgba[i + 1] >> 4) << 4 | (rgba[i + 2] >> 4));
    }
    return static_cast<int>(seen.size());
}

const char* colourFamily(PngImage::Pixel p) {
    const double r = p.r / 255.0;
    const double g = p.g / 255.0;
    const double b = p.b / 255.0;
    const double hi = std::max({r, g, b});
    const double lo = std::min({r, g, b});
    const double chroma = hi - lo;
    const double saturation = hi > 0.0 ? chroma / hi : 0.0;
    if (hi < 0.2) {
        return "dark";
    }
    // Greys leave here, so chroma is above zero in the divisions below.
    if (saturation < 0.15) {
        return hi > 0.85 ? "white" : "grey";
    }
    double hue = 0.0;
    if (hi == r) {
        // Adding 6 keeps the hue from going negative: 255, 0, 51 gives -0.2, then 5.8, so 348
        // degrees, which is red.
        hue = 60.0 * std::fmod((g - b) / chroma + 6.0, 6.0);
    } else if (hi == g) {
        hue = 60.0 * ((b - r) / chroma + 2.0);
    } else {
        hue = 60.0 * ((r - g) / chroma + 4.0);
    }
    if (hue < 15.0 || hue >= 330.0) {
        return "red";
    }
    if (hue < 45.0) {
        return hi < 0.7 ? "brown" : "orange";
    }
    if (hue < 70.0) {
        return hi < 0.6 ? "brown" : "yellow";
    }
    if (hue < 165.0) {
        return "green";
    }
    if (hue < 250.0) {
        // 135, 206, 235 has hue 197, hi 0.92 and saturation 0.43, so it is lightblue.
        return hi > 0.7 && saturation < 0.6 ? "lightblue" : "blue";
    }
    return "purple";
}

} // namespace testing_support
