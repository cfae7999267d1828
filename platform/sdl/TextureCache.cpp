/*
 * Keeps one GL texture per engine texture id and brings it up to date when it is asked for. A
 * request finds or creates the entry, uploads pixels if the version differs, then applies wrap and
 * filter modes if those differ. Entries hold weak pointers, so the cache does not keep engine
 * textures alive; sweep() must run to free the GL textures of those that are gone.
 */
#include "platform/sdl/TextureCache.h"

#include "engine/render/Texture.h"

#include <array>

namespace platform {

TextureCache::TextureCache() {
    const std::array<std::uint8_t, 4> whitePixel{255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel.data());
    // One texel has no mipmaps, which GL's default minifying filter would require.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

TextureCache::~TextureCache() {
    for (const auto& [id, entry] : entries_) {
        glDeleteTextures(1, &entry.name);
    }
    glDeleteTextures(1, &white_);
}

// The returned texture may or may not be left bound, depending on what had to be updated, so the
// caller binds it.
GLuint TextureCache::texture(const std::shared_ptr<engine::Texture>& texture) {
    if (!texture) {
        return white_;
    }
    Entry& entry = entries_[texture->id()];
    if (entry.name == 0) {
        entry.texture = texture;
        glGenTextures(1, &entry.name);
    }
    if (entry.version != texture->version()) {
        upload(*texture, entry);
    }
    // Checked on each request, apart from the version test, because the modes are compared by
    // value.
    applySampling(*texture, entry);
    return entry.name;
}

void TextureCache::upload(engine::Texture& texture, Entry& entry) {
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Row 0 is the bottom row in both the engine and GL, so the pixels go up as they are.
    if (entry.width == texture.width() && entry.height == texture.height()) {
        // The changed area counts from changesSince(). If that is 5 and the copy holds version 5,
        // the area suffices; a copy at version 3 lacks earlier changes and takes the whole
        // picture.
        const bool copyWasCurrent = entry.version == texture.changesSince();
        uploadArea(texture, copyWasCurrent ? texture.changedArea()
                                           : engine::TextureRect{0, 0, texture.width(), texture.height()});
    } else {
        // A new entry is 0 by 0, so its first upload comes here, as does a change of size, which
        // needs new storage.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture.pixels().data());
    }
    texture.clearChanges();
    entry.version = texture.version();
    entry.width = texture.width();
    entry.height = texture.height();
}

void TextureCache::uploadArea(const engine::Texture& texture, const engine::TextureRect& area) {
    if (area.empty()) {
        return;
    }
    // Counted in texels: in a texture 64 wide, an area at (10, 2) starts at 138.
    const std::size_t first = static_cast<std::size_t>(area.y) * static_cast<std::size_t>(texture.width()) +
                              static_cast<std::size_t>(area.x);
    // Makes GL step a full texture row between the area's rows. It goes back to 0 below, or later
    // uploads would be read with this stride.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width());
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.pixels().subspan(first).data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void TextureCache::applySampling(const engine::Texture& texture, Entry& entry) {
    const bool repeat = texture.wrapMode == engine::Texture::WrapMode::Repeat;
    const bool point = texture.filterMode == engine::Texture::FilterMode::Point;
    if (entry.samplingSet && entry.repeat == repeat && entry.point == point) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    entry.samplingSet = true;
    entry.repeat = repeat;
    entry.point = point;
}

void TextureCache::sweep() {
    std::erase_if(entries_, [](const auto& item) {
        if (!item.second.texture.expired()) {
            return false;
        }
        glDeleteTextures(1, &item.second.name);
        return true;
    });
}

} // namespace platform
