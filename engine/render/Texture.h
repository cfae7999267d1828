#pragma once

#include "engine/math/Color.h"
#include "engine/render/TextureRect.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// RGBA8 pixels that a renderer uploads; shared through std::shared_ptr<Texture>. Painting and video
// write into them, and every change raises version() so the renderer knows to upload again. The
// changed area is kept as one rectangle, so a renderer whose copy is current up to changesSince()
// uploads only that area. Row 0 is the bottom row, where texture coordinate v is 0.
class Texture {
public:
    enum class WrapMode { Repeat, Clamp };
    enum class FilterMode { Point, Bilinear };

    static constexpr int maximumSize = 4096;

    // A size outside 1 to maximumSize is pulled into range with a log line.
    static std::shared_ptr<Texture> create(int width, int height, Color32 fill = {});
    Texture(int width, int height, Color32 fill = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Unique for the life of the process, so a renderer can key uploads on it.
    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }
    int width() const { return width_; }
    int height() const { return height_; }

    WrapMode wrapMode = WrapMode::Repeat; // scrolling texture offsets need repeat
    FilterMode filterMode = FilterMode::Bilinear;

    std::span<const Color32> pixels() const { return pixels_; }
    // For writing many pixels at once; counts as a change.
    std::span<Color32> writablePixels();
    // Outside the texture: the nearest edge pixel.
    Color32 getPixel(int x, int y) const;
    // Outside the texture: nothing changes and the answer is false, so brushes can overhang edges.
    bool setPixel(int x, int y, Color32 color);
    void fill(Color32 color);

    // The texels changed since clearChanges(); empty when none.
    const TextureRect& changedArea() const { return changed_; }
    // The version changedArea() counts from.
    std::uint64_t changesSince() const { return changesSince_; }
    // Called by a renderer once its copy matches the pixels.
    void clearChanges();

private:
    std::size_t indexOf(int x, int y) const;
    void changed(const TextureRect& area);

    std::uint64_t id_;
    std::uint64_t version_ = 1;
    std::uint64_t changesSince_ = 1;
    TextureRect changed_;
    int width_;
    int height_;
    std::vector<Color32> pixels_;
};

} // namespace engine
