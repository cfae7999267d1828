#pragma once

#include "engine/render/Mesh.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// Collects vertices and triangles for a Mesh, keeping the winding rule of Mesh.h: triangles run
// clockwise seen from the side they face.
class MeshBuilder {
public:
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Vector2 uv;
    };

    std::uint32_t vertex(const Vertex& v);
    // Clockwise seen from outside. Triangles without area (the rows of a pole) are skipped.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Corners in clockwise order seen from outside.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // A patch of (columns + 1) x (rows + 1) vertices from `at(column, row)`, laid out as a texture is
    // seen from outside: columns grow to the right, rows grow upwards.
    void grid(int columns, int rows, const std::function<Vertex(int column, int row)>& at);

    std::shared_ptr<const Mesh> build(std::string name);

private:
    Mesh::Data data_;
};

} // namespace engine
