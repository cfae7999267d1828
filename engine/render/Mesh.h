#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Triangle mesh, shared between renderers through std::shared_ptr<const Mesh>. Its triangles never
// change; the holder of a non-const copy (a deformer) may rewrite its vertices, and each rewrite moves
// revision() on so a renderer knows to upload them again.
//
// Winding: every triangle (a, b, c) runs clockwise seen from the side it faces, in the engine's
// left-handed axes; Vector3::cross(b - a, c - a) points along its outward normal. With the camera's
// projection, front faces are clockwise on screen: a GL renderer uses glFrontFace(GL_CW) and culls
// GL_BACK. Texture coordinates have v = 0 at the bottom row of a texture.
class Mesh {
public:
    // A run of the index list drawn with one material: sub-mesh i uses material i of its renderer.
    struct SubMesh {
        std::uint32_t indexStart = 0;
        std::uint32_t indexCount = 0;
    };

    struct Data {
        std::vector<Vector3> positions;
        std::vector<Vector3> normals; // one per position; computed from the triangles when left empty
        std::vector<Vector2> uvs;     // one per position; zero when left empty
        std::vector<std::uint32_t> indices;
        std::vector<SubMesh> subMeshes; // one covering every index when left empty
    };

    // Checks the data and repairs what it can, with a log line for each repair: a trailing partial
    // triangle is dropped, triangles pointing past the vertices collapse to nothing (so later
    // sub-mesh ranges stay valid), sub-mesh ranges are cut to the index list, and missing or
    // miscounted normals and uvs are computed or zeroed.
    static std::shared_ptr<const Mesh> create(std::string name, Data data);
    // A copy of this mesh under its own id, for its holder alone to rewrite.
    std::shared_ptr<Mesh> copy(std::string name) const;

    // Replaces every position and normal, keeping the triangles; lists of any other length than the
    // vertex count change nothing and log.
    void setVertices(std::span<const Vector3> positions, std::span<const Vector3> normals);

    const std::string& name() const { return name_; }
    // Unique for the life of the process, so a renderer can key uploaded buffers on it.
    std::uint64_t id() const { return id_; }
    // 0 as created; one more after each setVertices.
    std::uint64_t revision() const { return revision_; }
    const std::vector<Vector3>& positions() const { return data_.positions; }
    const std::vector<Vector3>& normals() const { return data_.normals; }
    const std::vector<Vector2>& uvs() const { return data_.uvs; }
    const std::vector<std::uint32_t>& indices() const { return data_.indices; }
    const std::vector<SubMesh>& subMeshes() const { return data_.subMeshes; }
    const Bounds& bounds() const { return bounds_; }
    std::size_t vertexCount() const { return data_.positions.size(); }
    std::size_t triangleCount() const { return data_.indices.size() / 3; }

private:
    Mesh(std::string name, Data data);

    void repairIndices();
    void repairSubMeshes();
    void repairNormals();
    void repairUvs();
    void computeBounds();

    std::string name_;
    std::uint64_t id_;
    std::uint64_t revision_ = 0;
    Data data_;
    Bounds bounds_;
};

} // namespace engine
