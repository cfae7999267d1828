/*
 * Keeps one set of GL buffers per mesh id, made on first request and refreshed when the mesh's
 * revision changes. Entries hold meshes weakly, so caching doesn't keep a mesh alive; sweep finds
 * the expired ones and frees their buffers. Every path here that touches GL, the destructor
 * included, needs the context current.
 */
#include "platform/sdl/MeshCache.h"

#include "engine/render/Mesh.h"

#include <array>
#include <vector>

namespace platform {

namespace {

// Interleaved position, normal, uv: the attribute locations the scene programs declare.
struct Vertex {
    std::array<float, 3> position;
    std::array<float, 3> normal;
    std::array<float, 2> uv;
};

// Stores the layout in the bound vertex array, along with the buffer bound to GL_ARRAY_BUFFER at
// this moment, so both must be bound first.
void attribute(GLuint location, GLint components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

MeshCache::~MeshCache() {
    for (const auto& [id, entry] : entries_) {
        release(entry.buffers);
    }
}

// The reference stays good while other meshes are added, since an unordered_map doesn't move its
// elements, but not once sweep removes the entry. The vertex array is not left bound for the
// caller.
const MeshCache::Buffers& MeshCache::buffers(const std::shared_ptr<const engine::Mesh>& mesh) {
    const auto found = entries_.find(mesh->id());
    if (found == entries_.end()) {
        return entries_.emplace(mesh->id(), Entry{mesh, upload(*mesh), mesh->revision()})
            .first->second.buffers;
    }
    Entry& entry = found->second;
    if (entry.revision != mesh->revision()) {
        // Giving the buffer a new store lets the driver hand out fresh memory instead of waiting on draws
        // still reading the old vertices.
        glBindBuffer(GL_ARRAY_BUFFER, entry.buffers.vertexBuffer);
        // Only vertices are rewritten; the indices stay as first uploaded. The buffer keeps its
        // name, so the vertex array's pointers remain valid.
        writeVertices(*mesh, GL_DYNAMIC_DRAW);
        entry.revision = mesh->revision();
    }
    return entry.buffers;
}

MeshCache::Buffers MeshCache::upload(const engine::Mesh& mesh) {
    Buffers b;
    glGenVertexArrays(1, &b.vertexArray);
    glBindVertexArray(b.vertexArray);
    glGenBuffers(1, &b.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, b.vertexBuffer);
    writeVertices(mesh, GL_STATIC_DRAW);
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 3, offsetof(Vertex, normal));
    attribute(2, 2, offsetof(Vertex, uv));
    glGenBuffers(1, &b.indexBuffer);
    // The index buffer binding is part of the vertex array, so it is made while that array is
    // bound and not undone before the array is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    return b;
}

// Into the buffer bound to GL_ARRAY_BUFFER.
void MeshCache::writeVertices(const engine::Mesh& mesh, GLenum usage) {
    // The vertex count sets the size, so normals and uvs need at least as many entries as that.
    std::vector<Vertex> vertices(mesh.vertexCount());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const auto& p = mesh.positions()[i];
        const auto& n = mesh.normals()[i];
        const auto& t = mesh.uvs()[i];
        vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {t.x, t.y}};
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 usage);
}

void MeshCache::release(const Buffers& b) {
    glDeleteVertexArrays(1, &b.vertexArray);
    glDeleteBuffers(1, &b.vertexBuffer);
    glDeleteBuffers(1, &b.indexBuffer);
}

void MeshCache::sweep() {
    std::erase_if(entries_, [](const auto& item) {
        if (!item.second.mesh.expired()) {
            return false;
        }
        // The GL names must be freed before the entry goes, as nothing else holds them.
        release(item.second.buffers);
        return true;
    });
}

} // namespace platform
