// The web page's TextRasteriser: the browser's canvas draws the texts, in the DejaVu faces the page
// loads (cut down to the game's glyphs) before the game starts.
#include "platform/sdl/TextRasteriser.h"

#include "engine/log/Log.h"

#include <cstdlib>
#include <emscripten.h>

namespace platform {
namespace {

// The page's canvas for texts, set to a face and size.
// clang-format off
EM_JS(void, recessTextFont, (int pixels, int bold), {
    const canvas = Module.recessTextCanvas || (Module.recessTextCanvas = document.createElement("canvas"));
    Module.recessTextContext = Module.recessTextContext || canvas.getContext("2d", {willReadFrequently: true});
    Module.recessTextContext.font = (bold ? "bold " : "") + pixels + "px Recess";
});

EM_JS(int, recessTextWidth, (const char* text), {
    return Math.ceil(Module.recessTextContext.measureText(UTF8ToString(text)).width);
});

// In the font last set: lines are broken at line feeds only and spaced as the font asks, as SDL_ttf does. The coverage is
// left in memory the caller frees, `size` gets its width and height; nothing when the text is too
// large for a canvas.
EM_JS(unsigned char*, recessRasteriseText, (const char* text, int pixels, int align, int* size), {
    const canvas = Module.recessTextCanvas;
    const context = Module.recessTextContext;
    const font = context.font;
    const lines = UTF8ToString(text).split("\n");
    const metrics = context.measureText("Hg");
    const ascent = Math.ceil(metrics.fontBoundingBoxAscent || pixels * 0.93);
    const lineHeight = ascent + Math.ceil(metrics.fontBoundingBoxDescent || pixels * 0.24);
    const width = Math.ceil(Math.max(1, ...lines.map((l) => context.measureText(l).width)));
    const height = lineHeight * lines.length;
    if (width > 8192 || height > 8192) {
        return 0;
    }
    canvas.width = width;
    canvas.height = height;
    context.font = font; // resizing a canvas resets its state
    context.fillStyle = "#fff";
    context.textBaseline = "alphabetic";
    context.textAlign = ["left", "center", "right"][align];
    const x = [0, width / 2, width][align];
    lines.forEach((line, i) => context.fillText(line, x, ascent + i * lineHeight));
    const rgba = context.getImageData(0, 0, width, height).data;
    const alpha = _malloc(width * height);
    for (let i = 0; i < width * height; ++i) {
        HEAPU8[alpha + i] = rgba[i * 4 + 3];
    }
    HEAP32[size >> 2] = width;
    HEAP32[(size >> 2) + 1] = height;
    return alpha;
});

EM_JS(int, recessFontsReady, (), {
    return document.fonts.check("16px Recess") && document.fonts.check("bold 16px Recess") ? 1 : 0;
});
// clang-format on

int alignIndex(TextRasteriser::LineAlign align) {
    switch (align) {
    case TextRasteriser::LineAlign::Left:
        return 0;
    case TextRasteriser::LineAlign::Right:
        return 2;
    case TextRasteriser::LineAlign::Center:
        break;
    }
    return 1;
}

} // namespace

struct TextRasteriser::Fonts {
    bool loaded = false;
};

TextRasteriser::TextRasteriser(const std::filesystem::path&)
    : fonts_(std::make_unique<Fonts>(Fonts{recessFontsReady() != 0})) {
    if (!fonts_->loaded) {
        engine::Log::line("the page's fonts did not load; texts will not show");
    }
}

TextRasteriser::~TextRasteriser() = default;

bool TextRasteriser::ready() const {
    return fonts_->loaded;
}

int TextRasteriser::width(const std::string& text, int pixelSize, bool bold) const {
    recessTextFont(pixelSize, bold ? 1 : 0);
    return recessTextWidth(text.c_str());
}

std::optional<TextRasteriser::Bitmap> TextRasteriser::rasterise(const std::string& text, int pixelSize,
                                                                bool bold, LineAlign align) const {
    recessTextFont(pixelSize, bold ? 1 : 0);
    int size[2] = {0, 0};
    unsigned char* alpha = recessRasteriseText(text.c_str(), pixelSize, alignIndex(align), size);
    if (alpha == nullptr) {
        engine::Log::line("text '" + text + "' does not render");
        return std::nullopt;
    }
    Bitmap bitmap{size[0], size[1], std::vector<std::uint8_t>(alpha, alpha + size[0] * size[1])};
    std::free(alpha);
    return bitmap;
}

} // namespace platform
