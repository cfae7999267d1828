#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "platform/sdl/DrawableScreen.h"
#include "platform/sdl/GlProgram.h"
#include "platform/sdl/TextCache.h"

#include <array>
#include <filesystem>

namespace engine {
class Graphic;
class Image;
class RawImage;
class Scene;
class Text;
} // namespace engine

namespace platform {

class TextureCache;

// Draws the interface over the world: every canvas by sort order, each graphic in hierarchy order.
// Images are shapes computed per pixel (see engine/ui/Sprites.h) with their fills; texts come from
// the text cache, aligned and wrapped inside their rectangles; raw images (a playing video) sample
// their texture from the texture cache. Drop shadows draw first, offset.
class UiRenderer {
public:
    UiRenderer(const std::filesystem::path& fontFolder, TextureCache& textures);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void draw(engine::Scene& scene, const DrawableScreen::Area& area);

    // Where a text's picture goes inside its rectangle, as fractions of the rectangle (0 to 1 from the
    // bottom-left corner): the picture's lower-left corner and its size.
    struct Placement {
        engine::Vector2 origin;
        engine::Vector2 size;
    };
    static Placement placeText(int alignment, engine::Vector2 rectPixels, engine::Vector2 picturePixels);

private:
    using Quad = std::array<engine::Vector2, 4>; // bottom-left, top-left, top-right, bottom-right

    void drawGraphic(const engine::Graphic& graphic);
    void drawImage(const engine::Image& image, const Quad& corners, engine::Color color);
    void drawText(const engine::Text& text, const Quad& corners, engine::Color color);
    void drawRawImage(const engine::RawImage& image, const Quad& corners, engine::Color color);
    void drawQuad(const Quad& corners, engine::Color color);
    static Quad offset(const Quad& quad, engine::Vector2 by);

    GlProgram program_;
    struct Uniforms {
        GLint screen = -1;
        GLint corners = -1;
        GLint mode = -1;
        GLint shape = -1;
        GLint size = -1;
        GLint color = -1;
        GLint radius = -1;
        GLint fill = -1;
        GLint fillMethod = -1;
        GLint texture = -1;
    } u_;
    GLuint vertexArray_ = 0;
    TextCache texts_;
    TextureCache& textures_;
};

} // namespace platform
