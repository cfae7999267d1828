#pragma once

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/MeshCache.h"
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
// through every camera, then the interface. Needs a current context for its whole life.
class Renderer {
public:
    explicit Renderer(const std::filesystem::path& fontFolder);

    void draw(engine::Scene& scene, const Letterbox& letterbox);
    // The back buffer's pixels, rows from the top down (for a PNG).
    static std::vector<std::uint8_t> readPixels(int width, int height);

    const MeshCache& meshes() const { return meshes_; }
    const TextureCache& textures() const { return textures_; }
    const UiRenderer& ui() const { return ui_; }

private:
    MeshCache meshes_;
    TextureCache textures_;
    SceneRenderer scene_;
    UiRenderer ui_;
};

} // namespace platform
