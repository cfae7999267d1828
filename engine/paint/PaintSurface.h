#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Mesh;

// The triangles of one sub-mesh placed in the world, with the texture coordinates that carry their
// surface into a texture: answers which texels have their surface point inside a sphere. Texture
// coordinates outside 0 to 1 are not painted (no wrapping).
class PaintSurface {
public:
    struct Sphere {
        Vector3 centre;
        float radius = 0.0F;
        Vector3 forward{0.0F, 0.0F, 1.0F};
        float maximumAngle = 180.0F; // see PaintBrush::maximumAngle
    };

    struct TexelHit {
        std::uint32_t index = 0; // y × width + x
        float distance = 0.0F;   // from the centre to the texel's nearest surface point
    };

    // Cheap when nothing changed since the last call; otherwise the triangles are placed again.
    void place(const Mesh& mesh, std::size_t subMesh, const Matrix4x4& localToWorld, int width, int height);

    // Each texel once, at its nearest surface point, even where triangles share an edge or the
    // texture coordinates of several faces overlap. Valid until the next call.
    const std::vector<TexelHit>& texelsInside(const Sphere& sphere);

private:
    // A triangle as a + s·e1 + t·e2 in the world and uv + s·f1 + t·f2 in the texture.
    struct Triangle {
        Vector3 a, e1, e2, normal;
        Vector2 uv;
        std::array<float, 4> fromUv{}; // (s, t) from a texture coordinate less uv, row by row
        Vector3 uGradient, vGradient;  // texture coordinate change along the world plane
        Vector3 middle;
        float reach = 0.0F; // radius of the sphere round `middle` that holds the triangle
        // Texels whose centre may lie inside, inclusive.
        int firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
    };

    struct Key {
        std::uint64_t mesh = 0;
        std::size_t subMesh = 0;
        Matrix4x4 placement;
        int width = 0;
        int height = 0;
        bool operator==(const Key& o) const;
    };

    void build(const Mesh& mesh);
    // None when it has no area in the world or in the texture, or covers no texel centre.
    std::optional<Triangle> placeTriangle(const std::array<Vector3, 3>& corners,
                                          const std::array<Vector2, 3>& uvs) const;
    void visit(const Triangle& triangle, const Sphere& sphere);
    void record(std::uint32_t index, float squaredDistance);

    Key key_;
    bool placed_ = false;
    std::vector<Triangle> triangles_;
    std::vector<std::int32_t> slot_; // per texel: its entry in hits_, or -1
    std::vector<TexelHit> hits_;
};

} // namespace engine
