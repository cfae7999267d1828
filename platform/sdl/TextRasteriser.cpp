/*
 * Renders text through SDL_ttf and keeps just the alpha channel. The constructor starts the
 * library if needed and opens two faces; width() and rasterise() then share those faces through
 * Fonts::sized(). Size and alignment are state stored in the font, so both are set again before
 * use. Call width() and rasterise() only while ready() is true.
 */
#include "platform/sdl/TextRasteriser.h"

#include "engine/log/Log.h"

#include <SDL_ttf.h>

namespace platform {

namespace {

TTF_Font* openFont(const std::filesystem::path& file) {
    // The 32 is just a size to open with; sized() replaces it before the font measures or draws.
    TTF_Font* font = TTF_OpenFont(file.c_str(), 32);
    if (font == nullptr) {
        engine::Log::line("font " + file.string() + " does not open: " + TTF_GetError() +
                          "; texts will not show");
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

int ttfAlign(TextRasteriser::LineAlign align) {
    switch (align) {
    case TextRasteriser::LineAlign::Left:
        return TTF_WRAPPED_ALIGN_LEFT;
    case TextRasteriser::LineAlign::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case TextRasteriser::LineAlign::Center:
        break;
    }
    // Center arrives here by leaving the switch, as would a value outside the enum.
    return TTF_WRAPPED_ALIGN_CENTER;
}

} // namespace

struct TextRasteriser::Fonts {
    TTF_Font* regular = nullptr;
    TTF_Font* bold = nullptr;
    // True only if this object started SDL_ttf, so that the destructor does not shut it down under
    // another user.
    bool ownsTtf = false;

    // The face at this size: SDL_ttf keeps one size per font, set before each use.
    TTF_Font* sized(int pixelSize, bool isBold) const {
        TTF_Font* font = isBold ? bold : regular;
        TTF_SetFontSize(font, pixelSize);
        return font;
    }
};

// Fonts exists even when start-up fails; its null faces are what make ready() return false.
TextRasteriser::TextRasteriser(const std::filesystem::path& fontFolder) : fonts_(std::make_unique<Fonts>()) {
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            engine::Log::line(std::string("text unavailable: ") + TTF_GetError());
            return;
        }
        fonts_->ownsTtf = true;
    }
    fonts_->regular = openFont(fontFolder / "DejaVuSans.ttf");
    fonts_->bold = openFont(fontFolder / "DejaVuSans-Bold.ttf");
}

TextRasteriser::~TextRasteriser() {
    // Fonts have to be closed before TTF_Quit() takes the library down.
    if (fonts_->regular != nullptr) {
        TTF_CloseFont(fonts_->regular);
    }
    if (fonts_->bold != nullptr) {
        TTF_CloseFont(fonts_->bold);
    }
    if (fonts_->ownsTtf) {
        TTF_Quit();
    }
}

bool TextRasteriser::ready() const {
    return fonts_->regular != nullptr && fonts_->bold != nullptr;
}

int TextRasteriser::width(const std::string& text, int pixelSize, bool bold) const {
    int width = 0;
    TTF_SizeUTF8(fonts_->sized(pixelSize, bold), text.c_str(), &width, nullptr);
    return width;
}

std::optional<TextRasteriser::Bitmap> TextRasteriser::rasterise(const std::string& text, int pixelSize,
                                                                bool bold, LineAlign align) const {
    TTF_Font* font = fonts_->sized(pixelSize, bold);
    TTF_SetFontWrappedAlign(font, ttfAlign(align));
    // A wrap width of 0: SDL_ttf breaks at line feeds only.
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    // A fixed format gives a known byte layout: on a little-endian machine ABGR8888 lies in memory
    // as R, G, B, A.
    SDL_Surface* surface =
        rendered != nullptr ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    // SDL_FreeSurface accepts null, so a failed render needs no branch here.
    SDL_FreeSurface(rendered);
    if (surface == nullptr) {
        engine::Log::line("text '" + text + "' does not render: " + TTF_GetError());
        return std::nullopt;
    }
    // Only the coverage matters: the colour comes from the Text when it is drawn.
    Bitmap bitmap{surface->w, surface->h,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(surface->w) *
                                            static_cast<std::size_t>(surface->h))};
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are found by pitch, which may be larger than four times the width.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) +
                          static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            // Byte 3 of a pixel is its alpha. In a picture 10 wide, pixel (3, 2) is read from byte
            // 15 of row 2 and lands at index 23.
            bitmap.alpha[static_cast<std::size_t>(y * surface->w + x)] = row[x * 4 + 3];
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return bitmap;
}

} // namespace platform
