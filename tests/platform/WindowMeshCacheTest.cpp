// The mesh cache needs a GL context; without one these skip.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/deform/BulgeDeformer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "platform/sdl/MeshCache.h"
#include "tests/platform/GlContextTest.h"

#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using engine::Vector3;

struct WindowMeshCache : testing_support::GlContextTest {
    // The position of vertex `index` as the GPU holds it: eight floats a vertex, position first.
    static Vector3 uploaded(const platform::MeshCache::Buffers& buffers, std::size_t index) {
        // Eight floats of four bytes make 32 bytes a vertex, so vertex 3 starts at byte 96.
        constexpr std::size_t stride = 8 * sizeof(float);
        glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
        const void* mapped = glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(index * stride),
                                              static_cast<GLsizeiptr>(stride), GL_MAP_READ_BIT);
        // A mapping can fail and return null. The helper returns a value, so it cannot use a fatal
        // ASSERT; it records a failure and hands back a zero vector instead.
        if (mapped == nullptr) {
            ADD_FAILURE() << "the vertex buffer cannot be read back";
            return {};
        }
        std::array<float, 3> p{};
        // The position is copied out before the unmap below, because the mapped pointer is no
        // longer valid after it.
        std::memcpy(p.data(), mapped, sizeof(p));
        glUnmapBuffer(GL_ARRAY_BUFFER);
        return {p[0], p[1], p[2]};
    }
};

TEST_F(WindowMeshCache, ARewrittenMeshIsUploadedAgain) {
    engine::Scene scene;
    engine::Scene::setCurrent(&scene);
    auto& ball = scene.createObject("Ball");
    auto& renderer = ball.addComponent<engine::MeshRenderer>(engine::Meshes::sphere());
    auto& deformer = ball.addComponent<engine::BulgeDeformer>(engine::BulgeDeformer::Shape{});
    scene.awakePending();
    const std::shared_ptr<const engine::Mesh> mesh = renderer.mesh();
    // The middle of the vertex list. The ASSERT_NE below proves that the bulge moves this vertex;
    // otherwise the last comparison could pass with the old data still in the buffer.
    const std::size_t equator = mesh->vertexCount() / 2;

    platform::MeshCache cache;
    // Only the GL name is kept from the first upload, as a value, so the check after the change
    // compares it with what the cache reports then.
    const GLuint vertexBuffer = cache.buffers(mesh).vertexBuffer;
    EXPECT_EQ(uploaded(cache.buffers(mesh), equator), mesh->positions()[equator]);

    deformer.setFactor(0.5F);
    ASSERT_NE(mesh->positions()[equator], engine::Meshes::sphere()->positions()[equator]);
    const platform::MeshCache::Buffers& again = cache.buffers(mesh);
    EXPECT_EQ(again.vertexBuffer, vertexBuffer) << "the same buffer, refilled";
    EXPECT_EQ(uploaded(again, equator), mesh->positions()[equator]);
}

} // namespace
