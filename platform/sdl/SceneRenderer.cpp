/*
 * Draws the world once per camera from a list shared by all of them. Each frame, the mesh
 * renderers are flattened into `items_`, one entry per drawable submesh, and the cameras run in
 * rising depth. Each camera works out its light, renders a shadow map if it needs one, clears its
 * area, culls the items, and draws opaque surfaces, then transparent ones, then particles.
 * `visible_` holds pointers into `items_`, so that list must not change while cameras draw.
 */
#include "platform/sdl/SceneRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "platform/sdl/Frustum.h"
#include "platform/sdl/TextureCache.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

constexpr const char* surfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec4 uUvTransform;
uniform float uShadowNormalOffset;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vNormal = normalize(uNormalMatrix * aNormal);
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    // Looking the shadow up a little off the surface keeps it from shadowing itself.
    vShadow = uShadowMatrix * vec4(world.xyz + vNormal * uShadowNormalOffset, 1.0);
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

// `sunlight()` returns 1 for full sun; at strength 0.65 a fully shaded point still gets 0.35.
// Points outside the map count as lit, and with a shadow distance of 50 the shade fades out
// between 40 and 50. Ambient light blends from ground to sky by the normal's y. A lit colour of
// (2, 1, 0.5) is scaled to (1, 0.5, 0.25), keeping its hue. Fog from 10 to 30 leaves half the
// surface colour at distance 20; `uFog.z` switches it on.
constexpr const char* surfaceFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
in vec3 vWorld;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uLit;
uniform int uReceiveShadows;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform int uShadowsOn;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform float uShadowDistance;
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uCameraPosition;
uniform vec3 uFog;
uniform vec3 uFogColor;
out vec4 fragColor;

float sunlight() {
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    // Four filtered taps half a texel apart: each compares four texels, together a 3x3 tent.
    float h = 0.5 * uShadowTexel;
    float sum = texture(uShadowMap, vec3(p.xy + vec2(-h, -h), p.z)) +
                texture(uShadowMap, vec3(p.xy + vec2(h, -h), p.z)) +
                texture(uShadowMap, vec3(p.xy + vec2(-h, h), p.z)) +
                texture(uShadowMap, vec3(p.xy + vec2(h, h), p.z));
    bool inside = p.z < 1.0 && all(greaterThan(p.xy, vec2(0.0))) && all(lessThan(p.xy, vec2(1.0)));
    float lit = inside ? mix(1.0, sum / 4.0, uShadowStrength) : 1.0;
    // Fade out towards the shadow distance instead of ending on a line.
    float fade = smoothstep(uShadowDistance * 0.8, uShadowDistance, distance(vWorld, uCameraPosition));
    return mix(lit, 1.0, fade);
}

void main() {
    vec4 albedo = uColor * texture(uTexture, vUv);
    vec3 rgb = albedo.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        float sun = (uShadowsOn == 1 && uReceiveShadows == 1) ? sunlight() : 1.0;
        float diffuse = max(dot(n, -uLightDirection), 0.0);
        vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
        rgb *= ambient + uLightColor * diffuse * sun;
        // Past full brightness, scale the colour down as a whole: the hue stays instead of clipping to neon.
        rgb /= max(1.0, max(rgb.r, max(rgb.g, rgb.b)));
    }
    if (uFog.z > 0.5) {
        float d = distance(vWorld, uCameraPosition);
        float clearness = clamp((uFog.y - d) / max(uFog.y - uFog.x, 0.0001), 0.0, 1.0);
        rgb = mix(uFogColor, rgb, clearness);
    }
    fragColor = vec4(rgb, albedo.a);
}
)";

// Places casters as the surface shader places surfaces, but `uViewProjection` is the light's
// matrix here.
constexpr const char* depthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// The surface pass samples just the depth texture, so this colour has no effect on the shadows.
constexpr const char* depthFragment = R"(
out vec4 fragColor;
void main() {
    fragColor = vec4(1.0);
}
)";

// The ambient light from above and from below, around the scene's ambient colour.
constexpr float skyAmbientScale = 1.15F;
// An ambient value of 0.4 becomes 0.46 from above and 0.3 from below; a vertical wall gets the
// mean, 0.38.
constexpr float groundAmbientScale = 0.75F;
// Shadow bias: a slope-scaled depth offset while drawing casters, a normal offset while reading.
constexpr float casterSlopeBias = 2.0F;
// Counted in the smallest depth steps the buffer resolves, whereas the slope bias grows with a
// triangle's tilt towards the light.
constexpr float casterConstantBias = 4.0F;
// Multiplied by a texel's size in the world, so the offset follows the map's coverage: texels of
// 0.05 units give 0.075.
constexpr float normalOffsetTexels = 1.5F;
// Shadows keep some of the sunlight: soft, readable shade rather than black holes.
constexpr float shadowStrength = 0.65F;
// Sweeping the caches for dead meshes and textures every so many frames.
constexpr int sweepInterval = 300;

// Alpha is left alone, and the result is not clamped: a bright light may pass 1, which the shader
// handles.
engine::Color scaled(engine::Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a};
}

// Builds the inverse transpose of the upper 3x3, column by column as GL reads it. Plain model
// scaling would tilt normals on unevenly scaled objects; a scale of (2, 1, 1) gives factors (0.5,
// 1, 1) instead. The vertex shader normalises the length afterwards.
std::array<float, 9> normalMatrix(const engine::Matrix4x4& model) {
    const engine::Matrix4x4 inverse = model.inverse();
    std::array<float, 9> n{};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            n[static_cast<std::size_t>(column * 3 + row)] = inverse(column, row); // transposed
        }
    }
    return n;
}

// Only the sign matters to drawItem: a scale of (-1, 1, 1) gives -1 and flips the winding, while
// (-1, -1, 1) gives +1 and leaves it. Translation plays no part.
float determinant3(const engine::Matrix4x4& m) {
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
           m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

void uniformColor(GLint location, engine::Color c) {
    glUniform3f(location, c.r, c.g, c.b);
}

// Describes the slice of the camera's view that shadows must cover. The far plane stops at the
// shadow distance, so the map's texels are not spent beyond it. In a perspective projection the
// diagonal entries are reciprocals of the half-angle tangents: an entry of 2 gives a tangent of
// 0.5.
ShadowMap::View shadowView(const engine::Camera& camera, float shadowDistance) {
    const engine::Matrix4x4 projection = camera.projectionMatrix();
    ShadowMap::View view;
    view.cameraToWorld = camera.cameraToWorldMatrix();
    view.nearPlane = std::max(camera.nearClipPlane, 0.001F);
    view.farPlane = std::min(camera.farClipPlane, shadowDistance);
    view.tanHalfWidth = 1.0F / projection(0, 0);
    view.tanHalfHeight = 1.0F / projection(1, 1);
    return view;
}

} // namespace

// Keeps references to both caches, so they must outlive this object. Uniform locations are looked
// up once here, which spares the draw loops a search by name.
SceneRenderer::SceneRenderer(MeshCache& meshes, TextureCache& textures, int shadowResolution)
    : meshes_(meshes), textures_(textures), surface_("surface", surfaceVertex, surfaceFragment),
      depthOnly_("shadow casters", depthVertex, depthFragment), shadowMap_(shadowResolution) {
    u_.model = surface_.uniform("uModel");
    u_.normalMatrix = surface_.uniform("uNormalMatrix");
    u_.viewProjection = surface_.uniform("uViewProjection");
    u_.shadowMatrix = surface_.uniform("uShadowMatrix");
    u_.color = surface_.uniform("uColor");
    u_.uvTransform = surface_.uniform("uUvTransform");
    u_.lit = surface_.uniform("uLit");
    u_.receiveShadows = surface_.uniform("uReceiveShadows");
    u_.lightDirection = surface_.uniform("uLightDirection");
    u_.lightColor = surface_.uniform("uLightColor");
    u_.skyAmbient = surface_.uniform("uSkyAmbient");
    u_.groundAmbient = surface_.uniform("uGroundAmbient");
    u_.shadowsOn = surface_.uniform("uShadowsOn");
    u_.shadowTexel = surface_.uniform("uShadowTexel");
    u_.shadowStrength = surface_.uniform("uShadowStrength");
    u_.shadowNormalOffset = surface_.uniform("uShadowNormalOffset");
    u_.shadowDistance = surface_.uniform("uShadowDistance");
    u_.cameraPosition = surface_.uniform("uCameraPosition");
    u_.fog = surface_.uniform("uFog");
    u_.fogColor = surface_.uniform("uFogColor");
    u_.texture = surface_.uniform("uTexture");
    u_.shadowMap = surface_.uniform("uShadowMap");
    // Locations belong to one program, so the depth pass needs its own even where the names match.
    depthModel_ = depthOnly_.uniform("uModel");
    depthViewProjection_ = depthOnly_.uniform("uViewProjection");
}

void SceneRenderer::draw(engine::Scene& scene, const DrawableScreen::Area& area, GLuint target) {
    if (!surface_.valid()) {
        return;
    }
    // Runs on frames 0, 300, 600 and so on, and before collect(), because `items_` stores pointers
    // to cached buffers that a sweep could remove.
    if (scene.clock().frameCount() % sweepInterval == 0) {
        meshes_.sweep();
        textures_.sweep();
    }
    collect(scene);
    // A copy, so sorting leaves the render world's own list in its order.
    std::vector<const engine::Camera*> cameras(scene.system<engine::RenderWorld>().cameras().begin(),
                                               scene.system<engine::RenderWorld>().cameras().end());
    // Later cameras draw over earlier ones; equal depths keep the order of the list.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
    for (const engine::Camera* camera : cameras) {
        drawCamera(scene, *camera, area, target);
    }
}

void SceneRenderer::collect(engine::Scene& scene) {
    items_.clear();
    for (const engine::MeshRenderer* renderer : scene.system<engine::RenderWorld>().meshRenderers()) {
        const auto& mesh = renderer->mesh();
        if (!mesh || mesh->indices().empty()) {
            continue;
        }
        // Its address is stored in the items below, so it has to stay valid while later meshes are
        // looked up and until the cameras have drawn.
        const MeshCache::Buffers& buffers = meshes_.buffers(mesh);
        const engine::Matrix4x4 model = renderer->transform().localToWorldMatrix();
        const engine::Bounds bounds = renderer->worldBounds();
        for (std::size_t i = 0; i < mesh->subMeshes().size(); ++i) {
            const engine::Material* material = renderer->materialForSubMesh(i);
            // A submesh without a material or without indices gets no item, so it neither shows
            // nor casts a shadow.
            if (material != nullptr && mesh->subMeshes()[i].indexCount > 0) {
                items_.push_back({renderer, &buffers, material, mesh->subMeshes()[i], model, bounds,
                                  renderer->gameObject().layer()});
            }
        }
    }
}

// The scissor box is needed because glClear ignores the viewport and would wipe the bars and
// everything else in the target. Depth writes must be on, or the depth clear does nothing.
void SceneRenderer::clear(const engine::Camera& camera, const DrawableScreen::Area& area) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
    glDepthMask(GL_TRUE);
    if (camera.clearFlags == engine::Camera::ClearFlags::SolidColor) {
        const engine::Color c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1.0F);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Keeps the colours of earlier cameras but drops their depth, so this camera's objects
        // land on top of the picture so far.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

// Fills in the ambient part first, so the early returns still carry it. An empty `shadow` in the
// result tells drawCamera to skip the shadow pass and the shader to skip the lookup.
SceneRenderer::Lighting SceneRenderer::lighting(engine::Scene& scene, const engine::Camera& camera,
                                                float shadowDistance) {
    const auto& settings = scene.system<engine::RenderSettings>();
    Lighting light;
    light.sky = scaled(settings.ambientLight, skyAmbientScale);
    light.ground = scaled(settings.ambientLight, groundAmbientScale);
    const engine::Light* sun = engine::Light::main(scene);
    if (sun == nullptr) {
        return light;
    }
    light.direction = sun->direction();
    light.color = scaled(sun->color, sun->intensity);
    if (!sun->shadows || shadowDistance <= 0.0F || !shadowMap_.valid()) {
        return light;
    }
    casterBounds_.clear();
    for (const Item& item : items_) {
        // Must match the filter in renderShadows, since the light's box is fitted to these bounds.
        // The camera's layers are not consulted, so an object this camera hides can still cast.
        if (item.renderer->castShadows && !item.material->transparent) {
            casterBounds_.push_back(item.bounds);
        }
    }
    light.shadow = ShadowMap::fit(shadowView(camera, shadowDistance), light.direction, casterBounds_,
                                  shadowMap_.resolution());
    return light;
}

// Draws the casters from the light's side, skipping those whose bounds miss its box. Leaves
// another framebuffer bound and face culling off; drawCamera sets both again.
void SceneRenderer::renderShadows(const engine::Matrix4x4& lightViewProjection) {
    const Frustum lightBox(lightViewProjection);
    shadowMap_.begin();
    depthOnly_.use();
    glUniformMatrix4fv(depthViewProjection_, 1, GL_FALSE, lightViewProjection.m.data());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Both faces cast, so open shapes and single planes throw shadows too.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(casterSlopeBias, casterConstantBias);
    for (const Item& item : items_) {
        if (!item.renderer->castShadows || item.material->transparent || !lightBox.intersects(item.bounds)) {
            continue;
        }
        glUniformMatrix4fv(depthModel_, 1, GL_FALSE, item.model.m.data());
        glBindVertexArray(item.buffers->vertexArray);
        // GL takes the start as a byte offset into the index buffer: index 6 of 32-bit indices is
        // byte 24.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(item.subMesh.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(item.subMesh.indexStart * sizeof(std::uint32_t))); // NOLINT
    }
    // Left on, the offset would also push back the depth of the visible surfaces.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void SceneRenderer::drawCamera(engine::Scene& scene, const engine::Camera& camera,
                               const DrawableScreen::Area& area, GLuint target) {
    const float shadowDistance = scene.system<engine::RenderSettings>().shadowDistance;
    const Lighting light = lighting(scene, camera, shadowDistance);
    // The map is refitted and redrawn for each camera, so it has to be used before the next camera
    // overwrites it.
    if (light.shadow) {
        renderShadows(light.shadow->viewProjection);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
    }
    glViewport(area.x, area.y, area.width, area.height);
    clear(camera, area);
    // The right-hand matrix applies first: world to camera, then camera to clip space.
    const engine::Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const Frustum frustum(viewProjection);
    visible_.clear();
    for (const Item& item : items_) {
        if (camera.drawsLayer(item.layer) && frustum.intersects(item.bounds)) {
            visible_.push_back(&item);
        }
    }
    // Puts opaque items in front and returns the boundary, so each half can be sorted and drawn by
    // its own rule.
    const auto firstTransparent = std::stable_partition(
        visible_.begin(), visible_.end(), [](const Item* item) { return !item->material->transparent; });
    const engine::Vector3 eye = camera.transform().position();
    // Opaque surfaces near to far: the depth test then spares the shading of most hidden pixels.
    std::stable_sort(visible_.begin(), firstTransparent, [eye](const Item* a, const Item* b) {
        return (a->bounds.center - eye).sqrMagnitude() < (b->bounds.center - eye).sqrMagnitude();
    });
    // Transparent surfaces go far to near, since blending needs whatever lies behind to be drawn
    // already. Squared distances give the same order without a root: centres 5 and 3 away compare
    // as 25 and 9. The order is by bounds centre, not per pixel.
    std::stable_sort(firstTransparent, visible_.end(), [eye](const Item* a, const Item* b) {
        return (a->bounds.center - eye).sqrMagnitude() > (b->bounds.center - eye).sqrMagnitude();
    });

    surface_.use();
    // Needs the program bound just above, because glUniform calls write to the current one.
    setFrameUniforms(scene, camera, viewProjection, light, shadowDistance);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (auto it = visible_.begin(); it != firstTransparent; ++it) {
        drawItem(**it);
    }
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one: a half-transparent surface over an opaque pixel
    // gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still hidden by opaque ones, but do not block each other or the
    // particles.
    glDepthMask(GL_FALSE);
    for (auto it = firstTransparent; it != visible_.end(); ++it) {
        drawItem(**it);
    }
    drawParticles(scene, camera, viewProjection);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // The last item may have been mirrored and left the winding reversed.
    glFrontFace(GL_CW);
}

void SceneRenderer::setFrameUniforms(engine::Scene& scene, const engine::Camera& camera,
                                     const engine::Matrix4x4& viewProjection, const Lighting& light,
                                     float shadowDistance) {
    const auto& settings = scene.system<engine::RenderSettings>();
    glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, viewProjection.m.data());
    glUniform3f(u_.lightDirection, light.direction.x, light.direction.y, light.direction.z);
    uniformColor(u_.lightColor, light.color);
    uniformColor(u_.skyAmbient, light.sky);
    uniformColor(u_.groundAmbient, light.ground);
    const engine::Vector3 eye = camera.transform().position();
    glUniform3f(u_.cameraPosition, eye.x, eye.y, eye.z);
    // Start, end and an on/off flag share one vector; the shader tests the flag against 0.5.
    glUniform3f(u_.fog, settings.fogStartDistance, settings.fogEndDistance, settings.fog ? 1.0F : 0.0F);
    uniformColor(u_.fogColor, settings.fogColor);
    // Sampler uniforms hold texture unit numbers: the material's texture sits on unit 0, the
    // shadow map on unit 1.
    glUniform1i(u_.texture, 0);
    glUniform1i(u_.shadowMap, 1);
    glUniform1i(u_.shadowsOn, light.shadow ? 1 : 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.depthTexture());
    // drawItem binds its texture to whichever unit is active, so unit 0 must be selected again or
    // it would replace the shadow map.
    glActiveTexture(GL_TEXTURE0);
    // Without a shadow these uniforms keep their old values, which do no harm: `uShadowsOn` is 0
    // and the fragment shader never uses the lookup.
    if (light.shadow) {
        glUniformMatrix4fv(u_.shadowMatrix, 1, GL_FALSE, light.shadow->viewProjection.m.data());
        glUniform1f(u_.shadowTexel, 1.0F / static_cast<float>(shadowMap_.resolution()));
        glUniform1f(u_.shadowStrength, shadowStrength);
        glUniform1f(u_.shadowNormalOffset, light.shadow->texelWorldSize * normalOffsetTexels);
        glUniform1f(u_.shadowDistance, shadowDistance);
    }
}

// Sets what differs between items and relies on drawCamera for the bound program, blending and
// depth state.
void SceneRenderer::drawItem(const Item& item) {
    const engine::Material& m = *item.material;
    glUniformMatrix4fv(u_.model, 1, GL_FALSE, item.model.m.data());
    const std::array<float, 9> normals = normalMatrix(item.model);
    glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, normals.data());
    // An opaque material's colour alpha is ignored and sent as 1.
    glUniform4f(u_.color, m.color.r, m.color.g, m.color.b, m.transparent ? m.color.a : 1.0F);
    glUniform4f(u_.uvTransform, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                m.mainTextureOffset.y);
    glUniform1i(u_.lit, m.unlit ? 0 : 1);
    glUniform1i(u_.receiveShadows, item.renderer->receiveShadows ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, textures_.texture(m.mainTexture));
    // A mirrored object turns its triangles' winding around.
    glFrontFace(determinant3(item.model) < 0.0F ? GL_CCW : GL_CW);
    glBindVertexArray(item.buffers->vertexArray);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.subMesh.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(item.subMesh.indexStart * sizeof(std::uint32_t))); // NOLINT
}

void SceneRenderer::drawParticles(engine::Scene& scene, const engine::Camera& camera,
                                  const engine::Matrix4x4& viewProjection) {
    const auto& systems = scene.system<engine::RenderWorld>().particleSystems();
    if (systems.empty()) {
        return;
    }
    // The camera's right and up axes span the squares, which is what turns them towards the
    // viewer.
    particles_.begin({viewProjection, camera.transform().right(), camera.transform().up()});
    for (const engine::ParticleSystem* system : systems) {
        // Particle systems have no items in `items_`, so the layer test is repeated here.
        if (camera.drawsLayer(system->gameObject().layer())) {
            particles_.draw(*system, textures_);
        }
    }
    // The index buffer binding is part of the vertex array, so a later bind could otherwise change
    // the one used last.
    glBindVertexArray(0);
}

} // namespace platform
