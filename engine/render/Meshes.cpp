#include "engine/render/Meshes.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshBuilder.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace engine {

namespace {

using Vertex = MeshBuilder::Vertex;

// Builds each shape once; meshes never change, so every scene and thread may share them.
std::shared_ptr<const Mesh> cached(const std::string& key,
                                   const std::function<std::shared_ptr<const Mesh>()>& make) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const Mesh>> meshes;
    const std::lock_guard lock(mutex);
    auto& slot = meshes[key];
    if (!slot) {
        slot = make();
    }
    return slot;
}

int checkedCount(const char* shape, const char* what, int value, int minimum) {
    const int used = Mathf::clamp(value, minimum, Meshes::maximumSegments);
    if (used != value) {
        Log::line(std::string("meshes: ") + shape + " " + what + " " + std::to_string(value) +
                  " is outside " + std::to_string(minimum) + " to " +
                  std::to_string(Meshes::maximumSegments) + "; using " + std::to_string(used));
    }
    return used;
}

// Unit direction around the y axis; angle 0 faces +z and the angle grows to the right as seen from
// outside, so texture u runs left to right on the surface.
Vector3 around(float angle) {
    return {-std::sin(angle), 0.0F, std::cos(angle)};
}

float fraction(int i, int count) {
    return static_cast<float>(i) / static_cast<float>(count);
}

struct Face {
    Vector3 normal;
    Vector3 up; // the texture's up as the face is seen from outside
};

// Seen from outside a face looks against its normal, so its right is cross(normal, up) in these axes.
constexpr std::array<Face, 6> boxFaces{{{{1, 0, 0}, {0, 1, 0}},
                                        {{-1, 0, 0}, {0, 1, 0}},
                                        {{0, 0, 1}, {0, 1, 0}},
                                        {{0, 0, -1}, {0, 1, 0}},
                                        {{0, 1, 0}, {0, 0, 1}},
                                        {{0, -1, 0}, {0, 0, -1}}}};

// Point of a face of the unit box at texture position (u, v).
Vector3 onFace(const Face& face, float u, float v) {
    const Vector3 right = Vector3::cross(face.normal, face.up);
    return face.normal * 0.5F + right * (u - 0.5F) + face.up * (v - 0.5F);
}

// Texture positions across a rounded face: `segments` steps through each rounded band, one across
// the flat middle.
std::vector<float> roundedSteps(float radius, int segments) {
    std::vector<float> steps;
    for (int i = 0; i <= segments; ++i) {
        steps.push_back(radius * fraction(i, segments));
    }
    for (int i = 0; i <= segments; ++i) {
        steps.push_back(1.0F - radius + radius * fraction(i, segments));
    }
    return steps;
}

// Point of a sphere of diameter 1 round `centre`, at a longitude column and a latitude step counted
// from the south pole.
Vertex onSphere(Vector3 centre, int column, int segments, int step, int steps) {
    const float latitude = (fraction(step, steps) - 0.5F) * Mathf::pi;
    // Poles exactly on the axis, so their degenerate triangles are recognised and skipped.
    const bool pole = step == 0 || step == steps;
    const float ringRadius = pole ? 0.0F : std::cos(latitude);
    const float height = pole ? (step == 0 ? -1.0F : 1.0F) : std::sin(latitude);
    const float u = fraction(column, segments);
    const Vector3 normal = around(u * 2.0F * Mathf::pi) * ringRadius + Vector3{0.0F, height, 0.0F};
    return {centre + normal * 0.5F, normal, {u, fraction(step, steps)}};
}

std::shared_ptr<const Mesh> buildBox() {
    MeshBuilder builder;
    for (const Face& face : boxFaces) {
        builder.grid(1, 1, [&face](int column, int row) {
            const auto u = static_cast<float>(column);
            const auto v = static_cast<float>(row);
            return Vertex{onFace(face, u, v), face.normal, {u, v}};
        });
    }
    return builder.build("box");
}

std::shared_ptr<const Mesh> buildRoundedBox(const std::string& name, float radius, int segments) {
    const std::vector<float> steps = roundedSteps(radius, segments);
    const int cells = static_cast<int>(steps.size()) - 1;
    const float inner = 0.5F - radius;
    MeshBuilder builder;
    for (const Face& face : boxFaces) {
        builder.grid(cells, cells, [&](int column, int row) {
            const float u = steps[static_cast<std::size_t>(column)];
            const float v = steps[static_cast<std::size_t>(row)];
            const Vector3 flat = onFace(face, u, v);
            // Push each point out from the inner box by the radius: faces stay flat, edges turn round.
            const Vector3 core{Mathf::clamp(flat.x, -inner, inner), Mathf::clamp(flat.y, -inner, inner),
                               Mathf::clamp(flat.z, -inner, inner)};
            const Vector3 normal = (flat - core).normalized();
            return Vertex{core + normal * radius, normal, {u, v}};
        });
    }
    return builder.build(name);
}

std::shared_ptr<const Mesh> buildSphere(const std::string& name, int segments, int rings) {
    MeshBuilder builder;
    builder.grid(segments, rings, [segments, rings](int column, int row) {
        return onSphere(Vector3::zero(), column, segments, row, rings);
    });
    return builder.build(name);
}

std::shared_ptr<const Mesh> buildCapsule(const std::string& name, int segments, int rings) {
    const int half = rings / 2;
    MeshBuilder builder;
    // Two hemispheres with the equator in each; the band between the two equators is the straight side.
    builder.grid(segments, rings + 1, [segments, rings, half](int column, int row) {
        const bool upper = row > half;
        Vertex v =
            onSphere({0.0F, upper ? 0.5F : -0.5F, 0.0F}, column, segments, upper ? row - 1 : row, rings);
        v.uv.y = (v.position.y + 1.0F) * 0.5F;
        return v;
    });
    return builder.build(name);
}

// A flat disc at height y facing straight up or down, as a fan round its centre.
void addCap(MeshBuilder& builder, int segments, float y, float radius, bool facingUp) {
    const Vector3 normal = facingUp ? Vector3::up() : Vector3::down();
    const std::uint32_t centre = builder.vertex({{0.0F, y, 0.0F}, normal, {0.5F, 0.5F}});
    const std::uint32_t first = centre + 1;
    for (int i = 0; i <= segments; ++i) {
        const Vector3 d = around(fraction(i, segments) * 2.0F * Mathf::pi);
        builder.vertex(
            {Vector3{d.x * radius, y, d.z * radius}, normal, {0.5F + d.x * 0.5F, 0.5F + d.z * 0.5F}});
    }
    for (int i = 0; i < segments; ++i) {
        const auto a = first + static_cast<std::uint32_t>(i);
        // The angle runs anticlockwise seen from above and clockwise seen from below.
        facingUp ? builder.triangle(centre, a + 1, a) : builder.triangle(centre, a, a + 1);
    }
}

std::shared_ptr<const Mesh> buildCylinder(const std::string& name, int segments) {
    MeshBuilder builder;
    builder.grid(segments, 1, [segments](int column, int row) {
        const float u = fraction(column, segments);
        const Vector3 normal = around(u * 2.0F * Mathf::pi);
        const auto v = static_cast<float>(row);
        return Vertex{normal * 0.5F + Vector3{0.0F, v * 2.0F - 1.0F, 0.0F}, normal, {u, v}};
    });
    addCap(builder, segments, 1.0F, 0.5F, true);
    addCap(builder, segments, -1.0F, 0.5F, false);
    return builder.build(name);
}

std::shared_ptr<const Mesh> buildCone(const std::string& name, int segments) {
    constexpr float radius = 0.5F;
    constexpr float height = 1.0F;
    MeshBuilder builder;
    // The tip is one row of coinciding points, each with the normal of its own column.
    builder.grid(segments, 1, [segments](int column, int row) {
        const float u = fraction(column, segments);
        const Vector3 d = around(u * 2.0F * Mathf::pi);
        const Vector3 normal = Vector3{d.x * height, radius, d.z * height}.normalized();
        const Vector3 base{d.x * radius, -height * 0.5F, d.z * radius};
        const Vector3 position = row == 0 ? base : Vector3{0.0F, height * 0.5F, 0.0F};
        return Vertex{position, normal, {u, static_cast<float>(row)}};
    });
    addCap(builder, segments, -height * 0.5F, radius, false);
    return builder.build(name);
}

std::shared_ptr<const Mesh> buildPlane(const std::string& name, int subdivisions) {
    constexpr float size = 10.0F;
    MeshBuilder builder;
    builder.grid(subdivisions, subdivisions, [subdivisions](int column, int row) {
        const float u = fraction(column, subdivisions);
        const float v = fraction(row, subdivisions);
        return Vertex{{(u - 0.5F) * size, 0.0F, (v - 0.5F) * size}, Vector3::up(), {u, v}};
    });
    return builder.build(name);
}

std::shared_ptr<const Mesh> buildQuad() {
    MeshBuilder builder;
    builder.grid(1, 1, [](int column, int row) {
        const auto u = static_cast<float>(column);
        const auto v = static_cast<float>(row);
        return Vertex{{u - 0.5F, v - 0.5F, 0.0F}, Vector3::back(), {u, v}};
    });
    return builder.build("quad");
}

std::string named(const char* shape, int a) {
    return std::string(shape) + " " + std::to_string(a);
}

std::string named(const char* shape, int a, int b) {
    return named(shape, a) + " " + std::to_string(b);
}

} // namespace

std::shared_ptr<const Mesh> Meshes::box() {
    return cached("box", buildBox);
}

std::shared_ptr<const Mesh> Meshes::roundedBox(float radius, int segments) {
    const float r = std::isfinite(radius) ? Mathf::clamp(radius, 0.0F, 0.5F) : 0.0F;
    if (r != radius) {
        Log::line("meshes: rounded box radius " + std::to_string(radius) + " is outside 0 to 0.5; using " +
                  std::to_string(r));
    }
    if (r == 0.0F) {
        return box();
    }
    const int s = checkedCount("rounded box", "segments", segments, 1);
    char key[64];
    std::snprintf(key, sizeof key, "roundedBox %.4f %d", static_cast<double>(r), s);
    return cached(key, [&] { return buildRoundedBox(key, r, s); });
}

std::shared_ptr<const Mesh> Meshes::sphere(int segments, int rings) {
    const int s = checkedCount("sphere", "segments", segments, 3);
    const int r = checkedCount("sphere", "rings", rings, 2);
    const std::string key = named("sphere", s, r);
    return cached(key, [&] { return buildSphere(key, s, r); });
}

std::shared_ptr<const Mesh> Meshes::cylinder(int segments) {
    const int s = checkedCount("cylinder", "segments", segments, 3);
    const std::string key = named("cylinder", s);
    return cached(key, [&] { return buildCylinder(key, s); });
}

std::shared_ptr<const Mesh> Meshes::capsule(int segments, int rings) {
    const int s = checkedCount("capsule", "segments", segments, 3);
    int r = checkedCount("capsule", "rings", rings, 2);
    if (r % 2 != 0) {
        Log::line("meshes: capsule rings " + std::to_string(r) + " is odd; using " + std::to_string(r + 1));
        ++r;
    }
    const std::string key = named("capsule", s, r);
    return cached(key, [&] { return buildCapsule(key, s, r); });
}

std::shared_ptr<const Mesh> Meshes::cone(int segments) {
    const int s = checkedCount("cone", "segments", segments, 3);
    const std::string key = named("cone", s);
    return cached(key, [&] { return buildCone(key, s); });
}

std::shared_ptr<const Mesh> Meshes::plane(int subdivisions) {
    const int s = checkedCount("plane", "subdivisions", subdivisions, 1);
    const std::string key = named("plane", s);
    return cached(key, [&] { return buildPlane(key, s); });
}

std::shared_ptr<const Mesh> Meshes::quad() {
    return cached("quad", buildQuad);
}

} // namespace engine
