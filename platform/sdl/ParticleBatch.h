#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "platform/sdl/GlProgram.h"

#include <cstdint>
#include <vector>

namespace engine {
class ParticleSystem;
}

namespace platform {

class TextureCache;

// Draws particle effects as camera-facing squares: each effect's particles go into one dynamic buffer
// and out in one draw call. A square shows its material's texture; without one it shows a soft round
// puff, which reads better than a hard square for smoke, dust and sparkles.
class ParticleBatch {
public:
    struct CameraFrame {
        engine::Matrix4x4 viewProjection;
        engine::Vector3 right;
        engine::Vector3 up;
    };

    ParticleBatch();
    ~ParticleBatch();
    ParticleBatch(const ParticleBatch&) = delete;
    ParticleBatch& operator=(const ParticleBatch&) = delete;

    // Blending on, depth tested but not written; the caller restores its own state.
    void begin(const CameraFrame& camera);
    void draw(const engine::ParticleSystem& system, TextureCache& textures);

private:
    struct Vertex {
        float center[3];
        float corner[2];
        float size;
        std::uint8_t color[4];
    };

    void ensureIndices(std::size_t quads);

    GlProgram program_;
    GLint viewProjection_ = -1;
    GLint right_ = -1;
    GLint up_ = -1;
    GLint tint_ = -1;
    GLint texture_ = -1;
    GLint round_ = -1;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    std::size_t indexQuads_ = 0;
    std::vector<Vertex> vertices_;
};

} // namespace platform
