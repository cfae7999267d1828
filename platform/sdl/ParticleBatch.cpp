/*
 * Draws particle systems as camera-facing quads, one draw call per system. Call begin once for a
 * camera, then draw for each system: draw relies on the program, camera uniforms and blend state
 * that begin set. Each draw rebuilds the vertices on the CPU and uploads them, while the index
 * buffer is kept and only grows. Neither method restores blending, depth writes or culling, so
 * whatever draws next must set what it needs.
 */
#include "platform/sdl/ParticleBatch.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "platform/sdl/TextureCache.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// Corners are half a unit from the centre, so aSize is the quad's full side, and adding 0.5 turns
// a corner into a uv from 0 to 1. The attribute locations must match those set in the constructor.
constexpr const char* vertexSource = R"(
layout(location = 0) in vec3 aCenter;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in float aSize;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec3 world = aCenter + (uRight * aCorner.x + uUp * aCorner.y) * aSize;
    vUv = aCorner + 0.5;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

constexpr const char* fragmentSource = R"(
in vec2 vUv;
in vec4 vColor;
uniform vec4 uTint;
uniform sampler2D uTexture;
uniform int uRound;
out vec4 fragColor;
void main() {
    vec4 c = vColor * uTint * texture(uTexture, vUv);
    if (uRound == 1) {
        // Without a picture of its own a particle is a soft round puff.
        c.a *= smoothstep(0.5, 0.3, length(vUv - 0.5));
    }
    fragColor = c;
}
)";

// Bottom left, top left, top right, bottom right: the index pattern relies on this order around
// the quad.
constexpr std::array<std::array<float, 2>, 4> corners{
    {{-0.5F, -0.5F}, {-0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, -0.5F}}};

std::uint8_t channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 1.0F) * 255.0F + 0.5F);
}

void attribute(GLuint location, GLint components, GLenum type, bool normalised, std::size_t stride,
               std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, normalised ? GL_TRUE : GL_FALSE,
                          static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

ParticleBatch::ParticleBatch() : program_("particles", vertexSource, fragmentSource) {
    viewProjection_ = program_.uniform("uViewProjection");
    right_ = program_.uniform("uRight");
    up_ = program_.uniform("uUp");
    tint_ = program_.uniform("uTint");
    texture_ = program_.uniform("uTexture");
    round_ = program_.uniform("uRound");
    glGenVertexArrays(1, &vertexArray_);
    // The vertex array records the attribute layout and the index buffer binding below, so draw
    // only has to bind the array to get both back.
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    attribute(0, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, center));
    attribute(1, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, corner));
    attribute(2, 1, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, size));
    // Normalised, so bytes 0 to 255 reach the shader as 0 to 1.
    attribute(3, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindVertexArray(0);
}

ParticleBatch::~ParticleBatch() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void ParticleBatch::begin(const CameraFrame& camera) {
    program_.use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, camera.viewProjection.m.data());
    glUniform3f(right_, camera.right.x, camera.right.y, camera.right.z);
    glUniform3f(up_, camera.up.x, camera.up.y, camera.up.z);
    glUniform1i(texture_, 0);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that blending over an opaque target keeps it opaque: a particle
    // of alpha 0.5 over 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Particles overlap and are see-through, so they must not hide one another through the depth
    // buffer.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
}

// Needs this batch's vertex array bound, because the index buffer is reached through it. The
// indices don't depend on the particles, so a larger buffer also serves smaller draws.
void ParticleBatch::ensureIndices(std::size_t quads) {
    if (quads <= indexQuads_) {
        return;
    }
    // At least doubling keeps rebuilds rare: going from 100 quads to 101 makes room for 200.
    indexQuads_ = std::max(quads, indexQuads_ * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(indexQuads_ * 6);
    for (std::uint32_t q = 0; q < indexQuads_; ++q) {
        const std::uint32_t b = q * 4;
        // Two triangles sharing a diagonal; quad 1 gives 4, 5, 6 and 4, 6, 7.
        for (const std::uint32_t i : {b, b + 1, b + 2, b, b + 2, b + 3}) {
            indices.push_back(i);
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
}

void ParticleBatch::draw(const engine::ParticleSystem& system, TextureCache& textures) {
    const auto& particles = system.particles();
    if (particles.empty() || !program_.valid()) {
        return;
    }
    const engine::Matrix4x4 toWorld = system.simulationToWorldMatrix();
    // Clearing keeps the capacity, so the memory is reused from draw to draw.
    vertices_.clear();
    vertices_.reserve(particles.size() * 4);
    for (const auto& p : particles) {
        // Only the centre goes through the matrix; the particle's size is passed on as it is,
        // unaffected by any scale in it.
        const engine::Vector3 c = toWorld.multiplyPoint3x4(p.position);
        const std::array<std::uint8_t, 4> rgba{channel(p.color.r), channel(p.color.g), channel(p.color.b),
                                               channel(p.color.a)};
        for (const auto& corner : corners) {
            vertices_.push_back(
                {{c.x, c.y, c.z}, {corner[0], corner[1]}, p.size, {rgba[0], rgba[1], rgba[2], rgba[3]}});
        }
    }
    const engine::Material* material = system.material.get();
    const engine::Color tint = material != nullptr ? material->color : engine::Color::white();
    glUniform4f(tint_, tint.r, tint.g, tint.b, tint.a);
    glUniform1i(round_, material == nullptr || !material->mainTexture ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures.texture(material != nullptr ? material->mainTexture : nullptr));
    glBindVertexArray(vertexArray_);
    // The vertex array doesn't restore this binding, so it is made explicitly before the upload.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // A fresh store each draw lets the driver keep the previous one in flight.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    // Comes after the vertex array is bound and before the draw that reads the indices.
    ensureIndices(particles.size());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(particles.size() * 6), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

} // namespace platform
