/*
 * Draws the interface as one four-vertex strip per quad, all with a single shader program whose
 * mode selects shape, text or texture. draw() sets the GL state and walks the scene's draw list in
 * order; with the depth test off, later graphics cover earlier ones. drawGraphic() places shadow
 * and outline copies beneath the graphic itself, and the kind of graphic picks the function that
 * sets the mode's uniforms before drawQuad() issues the call. Quads run bottom-left, top-left,
 * top-right, bottom-right in pixels, with y up.
 */
#include "platform/sdl/UiRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "platform/sdl/SpriteShapes.h"
#include "platform/sdl/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

namespace {

// A point is built from corners 0, 1 and 3, so the quad is always drawn as a parallelogram and
// corner 2 is not read. Pixels become clip coordinates through uScreen: at a width of 800, x = 200
// gives -0.5.
constexpr const char* vertexSource = R"(
uniform vec2 uScreen;
uniform vec2 uCorners[4];
out vec2 vUv;
// A strip over the corners: bottom-left, top-left, bottom-right, top-right.
const vec2 stripUv[4] = vec2[4](vec2(0.0, 0.0), vec2(0.0, 1.0), vec2(1.0, 0.0), vec2(1.0, 1.0));
void main() {
    vec2 uv = stripUv[gl_VertexID];
    vec2 p = uCorners[0] + uv.x * (uCorners[3] - uCorners[0]) + uv.y * (uCorners[1] - uCorners[0]);
    vUv = uv;
    gl_Position = vec4(p / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// These names must match the ones the constructor looks up. uMode is 0 for shapes, 1 for text and
// 2 for engine textures; the shape and fill uniforms matter in mode 0 alone.
constexpr const char* fragmentHead = R"(
in vec2 vUv;
uniform int uMode;
uniform int uShape;
uniform vec2 uSize;
uniform vec4 uColor;
uniform float uRadius;
uniform int uFillMethod;
uniform vec3 uFill;
uniform sampler2D uTexture;
out vec4 fragColor;
)";

// Linear fills compare in pixels to get a one-pixel soft edge: an amount of 0.25 on a width of 200
// ends at pixel 50, and origin 1 starts from the opposite side. The radial fill starts at the
// bottom, right, top or left for origins 0 to 3. The angle grows counterclockwise and is negated
// for clockwise, so 0.25 from the top, clockwise, shows the upper right quarter.
constexpr const char* fragmentMain = R"(
// How much of a filled image shows at this point: uFill is origin, clockwise, amount.
float fillMask() {
    float amount = uFill.z;
    if (uFillMethod < 0 || amount >= 1.0) {
        return 1.0;
    }
    if (amount <= 0.0) {
        return 0.0;
    }
    int origin = int(uFill.x + 0.5);
    if (uFillMethod == 0) {
        float x = origin == 1 ? 1.0 - vUv.x : vUv.x;
        return clamp((amount - x) * uSize.x + 0.5, 0.0, 1.0);
    }
    if (uFillMethod == 1) {
        float y = origin == 1 ? 1.0 - vUv.y : vUv.y;
        return clamp((amount - y) * uSize.y + 0.5, 0.0, 1.0);
    }
    vec2 p = vUv - 0.5;
    vec2 start = origin == 0 ? vec2(0.0, -1.0) : origin == 1 ? vec2(1.0, 0.0) : origin == 2 ? vec2(0.0, 1.0) : vec2(-1.0, 0.0);
    float turned = atan(start.x * p.y - start.y * p.x, dot(start, p));
    float angle = uFill.y > 0.5 ? -turned : turned;
    if (angle < 0.0) {
        angle += 6.2831853;
    }
    return clamp((amount * 6.2831853 - angle) * length(p * uSize) + 0.5, 0.0, 1.0);
}

void main() {
    if (uMode == 1) {
        // Text pictures keep SDL's rows, top first.
        fragColor = vec4(uColor.rgb, uColor.a * texture(uTexture, vec2(vUv.x, 1.0 - vUv.y)).r);
        return;
    }
    if (uMode == 2) {
        // Engine textures keep the bottom row first.
        fragColor = texture(uTexture, vUv) * uColor;
        return;
    }
    vec4 c = uShape == 0 ? vec4(1.0) : spriteColor(uShape, (vUv - 0.5) * uSize, uSize, uRadius);
    c *= uColor;
    c.a *= fillMask();
    fragColor = c;
}
)";

// Rounded rectangles: this radius in canvas units, at most a quarter of the short side.
constexpr float cornerRadiusUnits = 28.0F;

// The order matters: the shape functions must be declared before the main that calls spriteColor.
std::string fragmentSource() {
    return std::string(fragmentHead) + SpriteShapes::glsl() + fragmentMain;
}

int fillMethodOf(const engine::Image& image) {
    if (image.type != engine::Image::Type::Filled) {
        // A negative method makes fillMask() return 1, so the fill amount has no effect on other
        // image types.
        return -1;
    }
    switch (image.fillMethod) {
    case engine::Image::FillMethod::Horizontal:
        return 0;
    case engine::Image::FillMethod::Vertical:
        return 1;
    case engine::Image::FillMethod::Radial360:
        break;
    }
    return 2;
}

// Alignments count row by row from the upper left, three columns to a row. The value 5 leaves a
// remainder of 2 and aligns right, in step with the column in placeText().
TextCache::LineAlign lineAlignOf(int alignment) {
    switch (alignment % 3) {
    case 0:
        return TextCache::LineAlign::Left;
    case 2:
        return TextCache::LineAlign::Right;
    default:
        return TextCache::LineAlign::Center;
    }
}

// Measured along the edges, so a rotated quad still yields its own width and height.
engine::Vector2 sideLengths(const std::array<engine::Vector2, 4>& q) {
    return {(q[3] - q[0]).magnitude(), (q[1] - q[0]).magnitude()};
}

} // namespace

// The texture cache is held by reference and must outlive this renderer.
UiRenderer::UiRenderer(const std::filesystem::path& fontFolder, TextureCache& textures)
    : program_("interface", vertexSource, fragmentSource()), texts_(fontFolder), textures_(textures) {
    u_.screen = program_.uniform("uScreen");
    u_.corners = program_.uniform("uCorners");
    u_.mode = program_.uniform("uMode");
    u_.shape = program_.uniform("uShape");
    u_.size = program_.uniform("uSize");
    u_.color = program_.uniform("uColor");
    u_.radius = program_.uniform("uRadius");
    u_.fill = program_.uniform("uFill");
    u_.fillMethod = program_.uniform("uFillMethod");
    u_.texture = program_.uniform("uTexture");
    // The quad comes from gl_VertexID; core profiles still want a vertex array bound.
    glGenVertexArrays(1, &vertexArray_);
}

UiRenderer::~UiRenderer() {
    glDeleteVertexArrays(1, &vertexArray_);
}

// The result is in fractions of the rect, measured from its bottom-left corner. A 50 by 20 picture
// in a 200 by 100 rect has size (0.25, 0.2), and alignment 4 puts it at (0.375, 0.4). A picture
// larger than the rect is not shrunk: 300 in 200 gives 1.5, and centred it starts at -0.25,
// sticking out equally on both sides.
UiRenderer::Placement UiRenderer::placeText(int alignment, engine::Vector2 rect, engine::Vector2 picture) {
    const engine::Vector2 size{rect.x > 0.0F ? picture.x / rect.x : 0.0F,
                               rect.y > 0.0F ? picture.y / rect.y : 0.0F};
    const int column = alignment % 3;
    const int row = alignment / 3; // upper, middle, lower
    const float x = column == 0 ? 0.0F : column == 1 ? (1.0F - size.x) * 0.5F : 1.0F - size.x;
    const float y = row == 0 ? 1.0F - size.y : row == 1 ? (1.0F - size.y) * 0.5F : 0.0F;
    return {{x, y}, size};
}

void UiRenderer::draw(engine::Scene& scene, const DrawableScreen::Area& area) {
    if (!program_.valid()) {
        return;
    }
    glViewport(area.x, area.y, area.width, area.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha uses a factor of ONE so that the target keeps its coverage: half-transparent over
    // opaque gives 0.5 + 0.5 = 1, where SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    // At least 1, because the vertex shader divides by it.
    glUniform2f(u_.screen, static_cast<float>(std::max(area.width, 1)),
                static_cast<float>(std::max(area.height, 1)));
    glUniform1i(u_.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    for (const engine::Graphic* graphic : scene.system<engine::UiSystem>().drawList()) {
        drawGraphic(*graphic);
    }
    glBindVertexArray(0);
    // Depth test and culling stay off, so a later pass that needs them must enable them itself.
    glDisable(GL_BLEND);
}

void UiRenderer::drawGraphic(const engine::Graphic& graphic) {
    const engine::RectTransform* rect = graphic.rectTransform();
    const engine::Color color = graphic.renderColor();
    // A fully transparent graphic returns here, so its shadow and outline disappear with it.
    if (rect == nullptr || color.a <= 0.0F) {
        return;
    }
    const Quad corners = rect->screenCorners();
    const auto* image = dynamic_cast<const engine::Image*>(&graphic);
    const auto* text = dynamic_cast<const engine::Text*>(&graphic);
    const auto* raw = dynamic_cast<const engine::RawImage*>(&graphic);
    const auto* shadow = graphic.gameObject().getComponent<engine::Shadow>();
    const auto* outline = graphic.gameObject().getComponent<engine::Outline>();
    const auto drawWith = [&](const Quad& quad, engine::Color c) {
        if (image != nullptr) {
            drawImage(*image, quad, c);
        } else if (text != nullptr) {
            drawText(*text, quad, c);
        } else if (raw != nullptr) {
            drawRawImage(*raw, quad, c);
        }
    };
    // Effect distances are in the rect's local units; the matrix turns them into pixels, so they
    // scale and rotate with the rect.
    const auto moved = [&](float x, float y) {
        const engine::Vector3 by = rect->localToScreenMatrix().multiplyVector({x, y, 0.0F});
        return offset(corners, {by.x, by.y});
    };
    if (shadow != nullptr && shadow->enabled()) {
        // The effect fades with its graphic: 0.5 on both sides gives 0.25.
        drawWith(moved(shadow->effectDistance.x, shadow->effectDistance.y),
                 shadow->effectColor.withAlpha(shadow->effectColor.a * color.a));
    }
    if (outline != nullptr && outline->enabled()) {
        const float d = outline->effectDistance;
        const engine::Color edge = outline->effectColor.withAlpha(outline->effectColor.a * color.a);
        // Eight copies, one for each neighbouring direction, form the rim; the graphic drawn last
        // covers their middle.
        const std::array<engine::Vector2, 8> around{
            {{-d, -d}, {0.0F, -d}, {d, -d}, {-d, 0.0F}, {d, 0.0F}, {-d, d}, {0.0F, d}, {d, d}}};
        for (const engine::Vector2 by : around) {
            drawWith(moved(by.x, by.y), edge);
        }
    }
    drawWith(corners, color);
}

UiRenderer::Quad UiRenderer::offset(const Quad& quad, engine::Vector2 by) {
    return {quad[0] + by, quad[1] + by, quad[2] + by, quad[3] + by};
}

// Mode, texture and the mode's other uniforms have to be set before this call, since it draws at
// once.
void UiRenderer::drawQuad(const Quad& corners, engine::Color color) {
    const std::array<float, 8> flat{corners[0].x, corners[0].y, corners[1].x, corners[1].y,
                                    corners[2].x, corners[2].y, corners[3].x, corners[3].y};
    glUniform2fv(u_.corners, 4, flat.data());
    const engine::Vector2 size = sideLengths(corners);
    glUniform2f(u_.size, size.x, size.y);
    glUniform4f(u_.color, color.r, color.g, color.b, color.a);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void UiRenderer::drawImage(const engine::Image& image, const Quad& corners, engine::Color color) {
    const engine::Vector2 pixels = sideLengths(corners);
    const engine::Vector2 units = image.rectTransform()->size();
    const float pixelsPerUnit = units.x > 0.0F ? pixels.x / units.x : 1.0F;
    glUniform1i(u_.mode, 0);
    glUniform1i(u_.shape, SpriteShapes::shapeOf(image.sprite));
    // At half a pixel per unit the radius is 14. A 200 by 80 image keeps it, as the limit is 20;
    // at 200 by 40 the limit of 10 wins.
    glUniform1f(u_.radius, std::min(cornerRadiusUnits * pixelsPerUnit, 0.25F * std::min(pixels.x, pixels.y)));
    glUniform1i(u_.fillMethod, fillMethodOf(image));
    glUniform3f(u_.fill, static_cast<float>(image.fillOrigin), image.fillClockwise ? 1.0F : 0.0F,
                image.fillAmount());
    drawQuad(corners, color);
}

void UiRenderer::drawRawImage(const engine::RawImage& image, const Quad& corners, engine::Color color) {
    glUniform1i(u_.mode, 2);
    // An image without a texture gets the white one, which leaves a plain rectangle in its colour.
    glBindTexture(GL_TEXTURE_2D, textures_.texture(image.texture));
    drawQuad(corners, color);
}

void UiRenderer::drawText(const engine::Text& text, const Quad& corners, engine::Color color) {
    const engine::Vector2 rect = sideLengths(corners);
    const int alignment = static_cast<int>(text.alignment);
    const int pixelSize = static_cast<int>(std::lround(text.pixelFontSize()));
    // The size is capped here so that larger sizes share one cache entry. A wrapped width is at
    // least 1, because 0 would mean no wrapping at all.
    const TextCache::Key key{text.text(), std::min(pixelSize, TextCache::maximumPixelSize), text.bold,
                             text.wrap ? std::max(1, static_cast<int>(rect.x)) : 0, lineAlignOf(alignment)};
    const TextCache::Picture& picture = texts_.picture(key);
    if (picture.texture == 0) {
        return;
    }
    const Placement place =
        placeText(alignment, rect, {static_cast<float>(picture.width), static_cast<float>(picture.height)});
    const engine::Vector2 across = corners[3] - corners[0];
    const engine::Vector2 up = corners[1] - corners[0];
    engine::Vector2 origin = corners[0] + across * place.origin.x + up * place.origin.y;
    const bool upright = std::abs(across.y) < 0.01F && std::abs(up.x) < 0.01F;
    if (upright) {
        // Whole pixels keep the glyphs as sharp as they were rasterised.
        origin = {std::round(origin.x), std::round(origin.y)};
    }
    // Fractions times the sides give back the picture's own pixel size, so one texel covers one
    // pixel.
    const engine::Vector2 w = across * place.size.x;
    const engine::Vector2 h = up * place.size.y;
    glUniform1i(u_.mode, 1);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    drawQuad({origin, origin + h, origin + h + w, origin + w}, color);
}

} // namespace platform
