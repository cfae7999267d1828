/*
 * Clears the whole drawable to grey, then lets the scene and after it the interface draw inside
 * the game's area, so the interface ends up on top. The frame target wraps this: it supplies the
 * framebuffer at the start and is finished at the end, even when the area is empty.
 */
#include "platform/sdl/Renderer.h"

#include "engine/core/Scene.h"

#include <algorithm>

namespace platform {

namespace {
// What shows where no camera draws.
constexpr float emptyGrey = 0.08F;

// Needs a current GL context. glGetString can return null, which a string_view must not be built
// from.
RenderQuality currentQuality() {
    const auto* renderer = glGetString(GL_RENDERER);
    GLint samples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    return RenderQuality::forRenderer(renderer != nullptr ? reinterpret_cast<const char*>(renderer) : "",
                                      samples);
}

} // namespace

// Members initialise in declaration order: `quality_` is ready before the target and scene read
// it, and both caches exist before the renderers that refer to them.
Renderer::Renderer(const std::filesystem::path& fontFolder)
    : quality_(currentQuality()), target_(quality_.samples),
      scene_(meshes_, textures_, quality_.shadowResolution), ui_(fontFolder, textures_) {}

void Renderer::draw(engine::Scene& scene, const DrawableScreen& drawableScreen) {
    const GLuint target = target_.begin(drawableScreen.drawableWidth(), drawableScreen.drawableHeight());
    glViewport(0, 0, drawableScreen.drawableWidth(), drawableScreen.drawableHeight());
    // glClear obeys the scissor box and the depth mask, so leftovers from earlier drawing would
    // limit the clear.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(emptyGrey, emptyGrey, emptyGrey, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const DrawableScreen::Area& area = drawableScreen.area();
    if (area.width > 0 && area.height > 0) {
        scene_.draw(scene, area, target);
        ui_.draw(scene, area);
    }
    target_.finish();
}

std::vector<std::uint8_t> Renderer::readPixels(int width, int height) {
    const auto rowBytes = static_cast<std::size_t>(std::max(width, 0)) * 4;
    const auto rows = static_cast<std::size_t>(std::max(height, 0));
    std::vector<std::uint8_t> bottomUp(rowBytes * rows);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (std::size_t y = 0; y < rows; ++y) {
        // GL returns the bottom row first: of 3 rows, output row 0 comes from row 2.
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>((rows - 1 - y) * rowBytes), rowBytes,
                    topDown.begin() + static_cast<std::ptrdiff_t>(y * rowBytes));
    }
    // The window has no use for alpha; a PNG viewer would show it as holes.
    for (std::size_t i = 3; i < topDown.size(); i += 4) {
        topDown[i] = 255;
    }
    return topDown;
}

} // namespace platform
