/*
 * Collects vertices and triangles into one set of lists and hands them to Mesh::create. Grids are
 * made of quads and quads of triangles, so the area check in triangle() applies to them all.
 */
#include "engine/render/MeshBuilder.h"

namespace engine {

namespace {
// Far below any triangle a primitive makes, far above float noise of coinciding corners.
constexpr float minimumDoubleAreaSquared = 1e-14F;
} // namespace

// Grows the three lists together so they stay equally long, and returns the index that triangle()
// and quad() take.
std::uint32_t MeshBuilder::vertex(const Vertex& v) {
    data_.positions.push_back(v.position);
    data_.normals.push_back(v.normal);
    data_.uvs.push_back(v.uv);
    return static_cast<std::uint32_t>(data_.positions.size() - 1);
}

void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const std::vector<Vector3>& p = data_.positions;
    // The corners must already have been added. Where two corners of a quad coincide, one of its
    // triangles is skipped here and the other remains.
    if (Vector3::cross(p[b] - p[a], p[c] - p[a]).sqrMagnitude() < minimumDoubleAreaSquared) {
        return;
    }
    data_.indices.insert(data_.indices.end(), {a, b, c});
}

// Corners go round the outline in order; the split runs from a to c, and both halves keep the same
// winding.
void MeshBuilder::quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
}

void MeshBuilder::grid(int columns, int rows, const std::function<Vertex(int column, int row)>& at) {
    // Offsets the grid's indices past vertices added earlier, so several grids can share one mesh.
    const auto first = static_cast<std::uint32_t>(data_.positions.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            vertex(at(column, row));
        }
    }
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With first 10 and 3 columns the stride is 4, so row 1, column 2 starts at 16 and its
            // upper neighbour is 20.
            const std::uint32_t bottomLeft =
                first + static_cast<std::uint32_t>(row) * stride + static_cast<std::uint32_t>(column);
            const std::uint32_t topLeft = bottomLeft + stride;
            quad(bottomLeft, topLeft, topLeft + 1, bottomLeft + 1);
        }
    }
}

std::shared_ptr<const Mesh> MeshBuilder::build(std::string name) {
    // Moves the lists out, so the builder no longer holds the shape afterwards.
    return Mesh::create(std::move(name), std::move(data_));
}

} // namespace engine
