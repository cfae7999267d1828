#pragma once

#include "platform/sdl/DrawableScreen.h"
#include "platform/sdl/FrameTarget.h"
#include "platform/sdl/MeshCache.h"
#include "platform/sdl/RenderQuality.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/UiRenderer.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {
class Scene;
}

namespace platform {

// Draws one frame of a scene into the current GL context: the bars beside the game's area, the world
// through every camera, then the interface. Needs a current context for its whole life; the quality
// follows the GL it finds (see RenderQuality).
class Renderer {
public:
    explicit Renderer(const std::filesystem::path& fontFolder);

    void draw(engine::Scene& scene, const DrawableScreen& drawableScreen);
    // The window's back buffer after draw(), rows from the top down (for a PNG).
    static std::vector<std::uint8_t> readPixels(int width, int height);
    const RenderQuality& quality() const { return quality_; }

private:
    RenderQuality quality_;
    FrameTarget target_;
    MeshCache meshes_;
    TextureCache textures_;
    SceneRenderer scene_;
    UiRenderer ui_;
};

} // namespace platform
