#pragma once

#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

// The procedural primitives that models are composed from, each centred on the origin with one
// sub-mesh, outward normals and texture coordinates. Each shape is built once per set of parameters
// and shared; parameters outside their range are pulled in with a log line.
class Meshes {
public:
    static constexpr int maximumSegments = 256;

    // 1 x 1 x 1; each face maps the whole texture, upright.
    static std::shared_ptr<const Mesh> box();
    // The unit box with its edges and corners rounded by `radius` (0 to 0.5), `segments` steps per
    // rounding. A radius of zero is the plain box.
    static std::shared_ptr<const Mesh> roundedBox(float radius = 0.1F, int segments = 4);
    // Diameter 1; `segments` around (3 or more), `rings` from pole to pole (2 or more).
    static std::shared_ptr<const Mesh> sphere(int segments = 24, int rings = 16);
    // Diameter 1, height 2, along y, with caps.
    static std::shared_ptr<const Mesh> cylinder(int segments = 24);
    // Diameter 1, height 2 from tip to tip, along y; `rings` across both ends together (even).
    static std::shared_ptr<const Mesh> capsule(int segments = 24, int rings = 16);
    // Base diameter 1 at y = -0.5, tip at y = 0.5.
    static std::shared_ptr<const Mesh> cone(int segments = 24);
    // 10 x 10 on the xz plane facing up, `subdivisions` cells along each side.
    static std::shared_ptr<const Mesh> plane(int subdivisions = 10);
    // 1 x 1 on the xy plane facing -z, towards a camera that looks along +z.
    static std::shared_ptr<const Mesh> quad();
};

} // namespace engine
