/*
 * Looks up a text's texture by its key and rasterises it on a miss. The list owns the entries in
 * order of use and the map holds iterators into it; list iterators survive splicing, so a hit can
 * move to the front without touching the map. List, map and pixel count must change together. A GL
 * context has to be current for lookups that miss and for destruction.
 */
#include "platform/sdl/TextCache.h"

#include "engine/log/Log.h"
#include "platform/sdl/LineBreaker.h"

#include <algorithm>
#include <functional>

namespace platform {

// Mixes in the same five fields that operator== compares, so equal keys hash alike.
std::size_t TextCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>{}(k.text);
    for (const std::size_t part :
         {static_cast<std::size_t>(k.pixelSize), static_cast<std::size_t>(k.bold),
          static_cast<std::size_t>(k.wrapWidth), static_cast<std::size_t>(k.align)}) {
        h = h * 31U + part;
    }
    return h;
}

TextCache::TextCache(const std::filesystem::path& fontFolder) : rasteriser_(fontFolder) {}

TextCache::~TextCache() {
    for (const Entry& entry : order_) {
        glDeleteTextures(1, &entry.picture.texture);
    }
}

// The reference points into the list and holds until a later call evicts that entry, so use it
// before asking for another text.
const TextCache::Picture& TextCache::picture(const Key& key) {
    if (key.text.empty() || key.pixelSize <= 0 || !ready()) {
        return none_;
    }
    if (const auto found = entries_.find(key); found != entries_.end()) {
        order_.splice(order_.begin(), order_, found->second);
        return found->second->picture;
    }
    // A failed rasterisation is stored too, as an empty picture of 0 pixels, so it is not tried
    // and logged again at each draw.
    order_.push_front({key, rasterise(key)});
    entries_.emplace(key, order_.begin());
    pixels_ += static_cast<std::size_t>(order_.front().picture.width) *
               static_cast<std::size_t>(order_.front().picture.height);
    evict();
    return order_.front().picture;
}

// Our own line breaks (no word alone on the last line), the same with either rasteriser.
std::string TextCache::brokenLines(const Key& key, int pixelSize) const {
    if (key.wrapWidth <= 0) {
        return key.text;
    }
    // Pieces are measured at the size and weight they will be drawn in; otherwise lines could
    // overrun the wrap width.
    return LineBreaker::joined(LineBreaker::lines(key.text, key.wrapWidth, [&](const std::string& piece) {
        return rasteriser_.width(piece, pixelSize, key.bold);
    }));
}

TextCache::Picture TextCache::rasterise(const Key& key) const {
    const int pixelSize = std::min(key.pixelSize, maximumPixelSize);
    const auto bitmap = rasteriser_.rasterise(brokenLines(key, pixelSize), pixelSize, key.bold, key.align);
    if (!bitmap) {
        return {};
    }
    GLint maximumSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maximumSize);
    if (bitmap->width > maximumSize || bitmap->height > maximumSize) {
        engine::Log::line("text '" + key.text + "' is too large to draw");
        return {};
    }
    Picture picture{0, bitmap->width, bitmap->height};
    glGenTextures(1, &picture.texture);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    // Rows are packed without padding. With the default alignment of 4, GL would read 8 bytes for
    // a row 5 pixels wide and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, picture.width, picture.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 bitmap->alpha.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // GL's default minifying filter wants mipmaps, and this texture has none.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return picture;
}

void TextCache::evict() {
    // The newest entry always stays, however large.
    while (pixels_ > pixelBudget && order_.size() > 1) {
        const Entry& oldest = order_.back();
        pixels_ -=
            static_cast<std::size_t>(oldest.picture.width) * static_cast<std::size_t>(oldest.picture.height);
        glDeleteTextures(1, &oldest.picture.texture);
        entries_.erase(oldest.key);
        // Comes last, since oldest and its key live in this node.
        order_.pop_back();
    }
}

} // namespace platform
