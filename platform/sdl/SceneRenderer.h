#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Mesh.h"
#include "platform/sdl/DrawableScreen.h"
#include "platform/sdl/GlProgram.h"
#include "platform/sdl/MeshCache.h"
#include "platform/sdl/ParticleBatch.h"
#include "platform/sdl/ShadowMap.h"

#include <optional>
#include <vector>

namespace engine {
class Camera;
class Light;
class Material;
class MeshRenderer;
class Scene;
} // namespace engine

namespace platform {

class TextureCache;

// Draws the 3D world of a scene for each enabled camera, in increasing camera depth: the camera's
// clear, a shadow map from the main light, opaque surfaces, transparent ones back to front, then
// particles. Lighting is a soft Lambert: the main directional light plus a sky-and-ground ambient.
class SceneRenderer {
public:
    SceneRenderer(MeshCache& meshes, TextureCache& textures, int shadowResolution);

    // Draws into `target` (a framebuffer name, 0 for the window).
    void draw(engine::Scene& scene, const DrawableScreen::Area& area, GLuint target);

private:
    // One sub-mesh of one renderer with its material.
    struct Item {
        const engine::MeshRenderer* renderer = nullptr;
        const MeshCache::Buffers* buffers = nullptr;
        const engine::Material* material = nullptr;
        engine::Mesh::SubMesh subMesh;
        engine::Matrix4x4 model;
        engine::Bounds bounds;
        int layer = 0;
    };
    struct Lighting {
        engine::Vector3 direction{0.0F, -1.0F, 0.0F};
        engine::Color color = engine::Color::black();
        engine::Color sky;
        engine::Color ground;
        std::optional<ShadowMap::Fit> shadow;
    };
    struct Uniforms {
        GLint model = -1;
        GLint normalMatrix = -1;
        GLint viewProjection = -1;
        GLint shadowMatrix = -1;
        GLint color = -1;
        GLint uvTransform = -1;
        GLint lit = -1;
        GLint receiveShadows = -1;
        GLint lightDirection = -1;
        GLint lightColor = -1;
        GLint skyAmbient = -1;
        GLint groundAmbient = -1;
        GLint shadowsOn = -1;
        GLint shadowTexel = -1;
        GLint shadowStrength = -1;
        GLint shadowNormalOffset = -1;
        GLint shadowDistance = -1;
        GLint cameraPosition = -1;
        GLint fog = -1;
        GLint fogColor = -1;
        GLint texture = -1;
        GLint shadowMap = -1;
    };

    void collect(engine::Scene& scene);
    void drawCamera(engine::Scene& scene, const engine::Camera& camera, const DrawableScreen::Area& area,
                    GLuint target);
    Lighting lighting(engine::Scene& scene, const engine::Camera& camera, float shadowDistance);
    void renderShadows(const engine::Matrix4x4& lightViewProjection);
    void setFrameUniforms(engine::Scene& scene, const engine::Camera& camera,
                          const engine::Matrix4x4& viewProjection, const Lighting& light,
                          float shadowDistance);
    void drawItem(const Item& item);
    void drawParticles(engine::Scene& scene, const engine::Camera& camera,
                       const engine::Matrix4x4& viewProjection);
    static void clear(const engine::Camera& camera, const DrawableScreen::Area& area);

    MeshCache& meshes_;
    TextureCache& textures_;
    GlProgram surface_;
    GlProgram depthOnly_;
    GLint depthModel_ = -1;
    GLint depthViewProjection_ = -1;
    Uniforms u_;
    ShadowMap shadowMap_;
    ParticleBatch particles_;
    std::vector<Item> items_;
    std::vector<const Item*> visible_;
    std::vector<engine::Bounds> casterBounds_;
};

} // namespace platform
