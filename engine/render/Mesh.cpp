/*
 * Builds triangle meshes from raw lists, repairing them on the way in, and lets vertices be
 * replaced later. Both create() and copy() go through the private constructor, which runs the
 * repairs and gives out a new id. Indices are repaired first, because sub-mesh ranges are cut to
 * their final length and missing normals are computed through them. Afterwards only setVertices()
 * changes the data, and it updates the bounds and the revision with it.
 */
#include "engine/render/Mesh.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
// Atomic, so meshes created on different threads still get different ids.
std::atomic<std::uint64_t> nextMeshId{1};
} // namespace

std::shared_ptr<const Mesh> Mesh::create(std::string name, Data data) {
    // std::make_shared cannot reach the private constructor, hence the plain new.
    return std::shared_ptr<const Mesh>(new Mesh(std::move(name), std::move(data)));
}

std::shared_ptr<Mesh> Mesh::copy(std::string name) const {
    // The constructor gives the copy its own id and a revision starting again at 0.
    return std::shared_ptr<Mesh>(new Mesh(std::move(name), data_));
}

void Mesh::setVertices(std::span<const Vector3> positions, std::span<const Vector3> normals) {
    // Both lists are checked before either is written, so a mismatch cannot leave new positions
    // beside old normals. A fixed vertex count also keeps the existing indices meaningful.
    if (positions.size() != vertexCount() || normals.size() != vertexCount()) {
        Log::line("mesh '" + name_ + "': " + std::to_string(positions.size()) + " positions and " +
                  std::to_string(normals.size()) + " normals for " + std::to_string(vertexCount()) +
                  " vertices; left as it was");
        return;
    }
    std::copy(positions.begin(), positions.end(), data_.positions.begin());
    std::copy(normals.begin(), normals.end(), data_.normals.begin());
    computeBounds();
    ++revision_;
}

Mesh::Mesh(std::string name, Data data) : name_(std::move(name)), id_(nextMeshId++), data_(std::move(data)) {
    repairIndices();
    repairSubMeshes();
    repairNormals();
    repairUvs();
    computeBounds();
}

void Mesh::repairIndices() {
    std::vector<std::uint32_t>& indices = data_.indices;
    // With 8 indices the last 2 are dropped, which leaves two triangles and lets the later loops
    // step by three without running past the end.
    if (const std::size_t extra = indices.size() % 3; extra != 0) {
        Log::line("mesh '" + name_ + "': " + std::to_string(indices.size()) +
                  " indices are not whole triangles; the last " + std::to_string(extra) + " are dropped");
        indices.resize(indices.size() - extra);
    }
    const std::size_t vertices = data_.positions.size();
    std::size_t broken = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        if (indices[i] >= vertices || indices[i + 1] >= vertices || indices[i + 2] >= vertices) {
            // Zeroed rather than erased, so that later indices do not move. Three equal corners
            // have a zero cross product and add nothing to computed normals.
            indices[i] = indices[i + 1] = indices[i + 2] = 0;
            ++broken;
        }
    }
    if (broken > 0) {
        Log::line("mesh '" + name_ + "': " + std::to_string(broken) + " triangles point past the " +
                  std::to_string(vertices) + " vertices; they are left out");
    }
}

// Relies on repairIndices() having made the index count a multiple of three, so ranges cut to it
// still hold whole triangles.
void Mesh::repairSubMeshes() {
    const auto indexCount = static_cast<std::uint32_t>(data_.indices.size());
    if (data_.subMeshes.empty()) {
        data_.subMeshes.push_back({0, indexCount});
        return;
    }
    for (std::size_t i = 0; i < data_.subMeshes.size(); ++i) {
        SubMesh& sub = data_.subMeshes[i];
        // Start and count are rounded down to whole triangles, then limited. With 12 indices, a
        // range of 4+10 becomes 3+9. Limiting the start first keeps indexCount - start from
        // wrapping below zero; a start past the end becomes an empty range, which stays in the
        // list so that later sub-meshes keep their material numbers.
        const std::uint32_t start = std::min(sub.indexStart - sub.indexStart % 3, indexCount);
        const std::uint32_t count = std::min(sub.indexCount - sub.indexCount % 3, indexCount - start);
        if (start != sub.indexStart || count != sub.indexCount) {
            Log::line("mesh '" + name_ + "': sub-mesh " + std::to_string(i) + " runs outside its " +
                      std::to_string(indexCount) + " indices; cut to " + std::to_string(start) + "+" +
                      std::to_string(count));
            sub = {start, count};
        }
    }
}

void Mesh::repairNormals() {
    std::vector<Vector3>& normals = data_.normals;
    const std::vector<Vector3>& positions = data_.positions;
    // A matching count is taken as given; the supplied normals are not checked for unit length.
    if (normals.size() == positions.size()) {
        return;
    }
    if (!normals.empty()) {
        Log::line("mesh '" + name_ + "': " + std::to_string(normals.size()) + " normals for " +
                  std::to_string(positions.size()) + " vertices; computing them from the triangles");
    }
    // Area-weighted face normals summed per vertex give smooth shading across shared vertices.
    normals.assign(positions.size(), Vector3::zero());
    const std::vector<std::uint32_t>& indices = data_.indices;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vector3 a = positions[indices[i]];
        // The length of the cross product is twice the triangle's area, so it must stay
        // unnormalised to act as the weight: a face of area 2 counts four times as much as one of
        // 0.5.
        const Vector3 face = Vector3::cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
        for (std::size_t k = 0; k < 3; ++k) {
            normals[indices[i + k]] += face;
        }
    }
    for (Vector3& n : normals) {
        // A vertex used by no triangle, or whose faces cancel out, has a zero sum that cannot be
        // normalised, so it points up.
        n = n.sqrMagnitude() > 0.0F ? n.normalized() : Vector3::up();
    }
}

void Mesh::repairUvs() {
    std::vector<Vector2>& uvs = data_.uvs;
    if (uvs.size() == data_.positions.size()) {
        return;
    }
    if (!uvs.empty()) {
        Log::line("mesh '" + name_ + "': " + std::to_string(uvs.size()) + " texture coordinates for " +
                  std::to_string(data_.positions.size()) + " vertices; using zero for all");
    }
    uvs.assign(data_.positions.size(), Vector2{});
}

void Mesh::computeBounds() {
    const std::vector<Vector3>& positions = data_.positions;
    if (positions.empty()) {
        bounds_ = {};
        return;
    }
    // Starts from a real vertex, not from zero, so the box does not stretch to the origin when the
    // mesh lies away from it.
    Vector3 lo = positions.front();
    Vector3 hi = positions.front();
    for (const Vector3& p : positions) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // Stored as centre and half size: corners (0, 0, 0) and (4, 2, 0) give (2, 1, 0) for both.
    bounds_ = {(lo + hi) * 0.5F, (hi - lo) * 0.5F};
}

} // namespace engine
