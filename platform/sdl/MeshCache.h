#pragma once

#include "platform/sdl/Gl.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {
class Mesh;
}

namespace platform {

// GPU copies of meshes, uploaded once per mesh, their vertices again whenever its revision moves on (a
// deformed mesh), and dropped once the mesh is gone.
class MeshCache {
public:
    struct Buffers {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
    };

    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    const Buffers& buffers(const std::shared_ptr<const engine::Mesh>& mesh);
    // Frees the copies of meshes nobody holds any more; cheap enough to call once a second.
    void sweep();

private:
    struct Entry {
        std::weak_ptr<const engine::Mesh> mesh;
        Buffers buffers;
        std::uint64_t revision = 0;
    };

    static Buffers upload(const engine::Mesh& mesh);
    static void writeVertices(const engine::Mesh& mesh, GLenum usage);
    static void release(const Buffers& buffers);

    std::unordered_map<std::uint64_t, Entry> entries_;
};

} // namespace platform
