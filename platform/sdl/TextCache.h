#pragma once

#include "platform/sdl/Gl.h"
#include "platform/sdl/TextRasteriser.h"

#include <cstdint>
#include <filesystem>
#include <list>
#include <string>
#include <unordered_map>

namespace platform {

// Texts rasterised (TextRasteriser) into one-channel textures, one per (string, pixel size, weight, wrap
// width, line alignment), kept while they are in use: the least recently drawn go once the cache
// holds more than its budget of pixels.
class TextCache {
public:
    using LineAlign = TextRasteriser::LineAlign;

    struct Key {
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        int wrapWidth = 0; // pixels; 0 breaks lines only at line feeds
        LineAlign align = LineAlign::Center;
        bool operator==(const Key&) const = default;
    };
    struct Picture {
        GLuint texture = 0;
        int width = 0;
        int height = 0;
    };

    static constexpr std::size_t pixelBudget = 8U * 1024U * 1024U;
    static constexpr int maximumPixelSize = 512;

    // Opens DejaVuSans.ttf and DejaVuSans-Bold.ttf from `fontFolder`; without them no text draws (logged).
    explicit TextCache(const std::filesystem::path& fontFolder);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool ready() const { return rasteriser_.ready(); }
    // The picture of a text; an empty one (texture 0) when there is nothing to draw.
    const Picture& picture(const Key& key);
    std::size_t entries() const { return entries_.size(); }
    std::size_t pixels() const { return pixels_; }

private:
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        Picture picture;
    };
    using Order = std::list<Entry>;

    std::string brokenLines(const Key& key, int pixelSize) const;
    Picture rasterise(const Key& key) const;
    void evict();

    TextRasteriser rasteriser_;
    Order order_; // most recently drawn first
    std::unordered_map<Key, Order::iterator, KeyHash> entries_;
    std::size_t pixels_ = 0;
    Picture none_;
};

} // namespace platform
