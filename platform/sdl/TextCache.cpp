#include "platform/sdl/TextCache.h"

#include "engine/log/Log.h"
#include "platform/sdl/LineBreaker.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <functional>
#include <vector>

namespace platform {

namespace {

TTF_Font* openFont(const std::filesystem::path& file) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), 32);
    if (font == nullptr) {
        engine::Log::line("font " + file.string() + " does not open: " + TTF_GetError() +
                          "; texts will not show");
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

int ttfAlign(TextCache::LineAlign align) {
    switch (align) {
    case TextCache::LineAlign::Left:
        return TTF_WRAPPED_ALIGN_LEFT;
    case TextCache::LineAlign::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case TextCache::LineAlign::Center:
        break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

} // namespace

std::size_t TextCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>{}(k.text);
    for (const std::size_t part :
         {static_cast<std::size_t>(k.pixelSize), static_cast<std::size_t>(k.bold),
          static_cast<std::size_t>(k.wrapWidth), static_cast<std::size_t>(k.align)}) {
        h = h * 31U + part;
    }
    return h;
}

TextCache::TextCache(const std::filesystem::path& fontFolder) {
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            engine::Log::line(std::string("text unavailable: ") + TTF_GetError());
            return;
        }
        ownsTtf_ = true;
    }
    regular_ = openFont(fontFolder / "DejaVuSans.ttf");
    bold_ = openFont(fontFolder / "DejaVuSans-Bold.ttf");
}

TextCache::~TextCache() {
    for (const Entry& entry : order_) {
        glDeleteTextures(1, &entry.picture.texture);
    }
    if (regular_ != nullptr) {
        TTF_CloseFont(regular_);
    }
    if (bold_ != nullptr) {
        TTF_CloseFont(bold_);
    }
    if (ownsTtf_) {
        TTF_Quit();
    }
}

const TextCache::Picture& TextCache::picture(const Key& key) {
    if (key.text.empty() || key.pixelSize <= 0 || !ready()) {
        return none_;
    }
    if (const auto found = entries_.find(key); found != entries_.end()) {
        order_.splice(order_.begin(), order_, found->second);
        return found->second->picture;
    }
    order_.push_front({key, rasterise(key)});
    entries_.emplace(key, order_.begin());
    pixels_ += static_cast<std::size_t>(order_.front().picture.width) *
               static_cast<std::size_t>(order_.front().picture.height);
    evict();
    return order_.front().picture;
}

TextCache::Picture TextCache::rasterise(const Key& key) const {
    TTF_Font* font = key.bold ? bold_ : regular_;
    TTF_SetFontSize(font, std::min(key.pixelSize, maximumPixelSize));
    TTF_SetFontWrappedAlign(font, ttfAlign(key.align));
    // Our own line breaks (no word alone on the last line); SDL_ttf then breaks at line feeds only.
    const std::string text =
        key.wrapWidth > 0
            ? LineBreaker::joined(LineBreaker::lines(key.text, key.wrapWidth,
                                                     [font](const std::string& piece) {
                                                         int width = 0;
                                                         TTF_SizeUTF8(font, piece.c_str(), &width, nullptr);
                                                         return width;
                                                     }))
            : key.text;
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    SDL_Surface* surface =
        rendered != nullptr ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    SDL_FreeSurface(rendered);
    if (surface == nullptr) {
        engine::Log::line("text '" + key.text + "' does not render: " + TTF_GetError());
        return {};
    }
    GLint maximumSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maximumSize);
    Picture picture{0, surface->w, surface->h};
    if (surface->w > maximumSize || surface->h > maximumSize) {
        engine::Log::line("text '" + key.text + "' is too large to draw");
        SDL_FreeSurface(surface);
        return {};
    }
    // Only the coverage matters: the colour comes from the Text when it is drawn.
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(surface->w) *
                                    static_cast<std::size_t>(surface->h));
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) +
                          static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            alpha[static_cast<std::size_t>(y * surface->w + x)] = row[x * 4 + 3];
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    glGenTextures(1, &picture.texture);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, picture.width, picture.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 alpha.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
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
        order_.pop_back();
    }
}

} // namespace platform
