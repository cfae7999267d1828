/*
 * Stores pixels row by row and keeps track of what a renderer still has to upload. Writes made
 * through setPixel, fill and writablePixels reach changed(), which raises the version and grows
 * one dirty rectangle. clearChanges() then empties that rectangle and makes the current version
 * the new baseline.
 */
#include "engine/render/Texture.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <atomic>
#include <string>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextTextureId{1};

int checkedSide(const char* side, int value) {
    const int used = Mathf::clamp(value, 1, Texture::maximumSize);
    if (used != value) {
        Log::line(std::string("texture: ") + side + " " + std::to_string(value) + " is outside 1 to " +
                  std::to_string(Texture::maximumSize) + "; using " + std::to_string(used));
    }
    return used;
}
} // namespace

std::shared_ptr<Texture> Texture::create(int width, int height, Color32 fill) {
    return std::make_shared<Texture>(width, height, fill);
}

// Members initialise in declaration order, sides before pixels_, so the buffer is sized from the
// clamped sides: 0 by 5000 becomes 1 by 4096.
Texture::Texture(int width, int height, Color32 fill)
    : id_(nextTextureId++), width_(checkedSide("width", width)), height_(checkedSide("height", height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

std::size_t Texture::indexOf(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

void Texture::changed(const TextureRect& area) {
    ++version_;
    // Texels (2,3) and (5,1) merge into x 2, y 1, width 4, height 3.
    changed_ = changed_.united(area);
}

void Texture::clearChanges() {
    changesSince_ = version_;
    changed_ = {};
}

std::span<Color32> Texture::writablePixels() {
    // The whole texture is marked before the caller writes, so a span kept past clearChanges()
    // records nothing further.
    changed({0, 0, width_, height_});
    return pixels_;
}

Color32 Texture::getPixel(int x, int y) const {
    return pixels_[indexOf(Mathf::clamp(x, 0, width_ - 1), Mathf::clamp(y, 0, height_ - 1))];
}

bool Texture::setPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return false;
    }
    pixels_[indexOf(x, y)] = color;
    changed({x, y, 1, 1});
    return true;
}

void Texture::fill(Color32 color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
    changed({0, 0, width_, height_});
}

} // namespace engine
