/*
 * Finds which texels of a texture lie on the part of a mesh surface inside a sphere. place()
 * transforms the triangles of one submesh to world space and precomputes their mapping to the
 * texture, and it does so again only when its inputs change. texelsInside() then tests each
 * triangle against the sphere, walks the few texels that could be hit and gathers them in hits_.
 * slot_ holds for every texel its position in hits_, or -1, so a texel is listed once. Queries
 * answer for the latest place().
 */
#include "engine/paint/PaintSurface.h"

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Texel centres this close outside a triangle still count, so none slips between two that share an edge.
constexpr float edgeTolerance = 1e-5F;
// Areas at or below this count as zero, which keeps the divisions in placeTriangle() finite.
constexpr float degenerate = 1e-12F;

// Texels whose centre lies within [lo, hi] in texture coordinates, as inclusive indices.
int firstTexel(float lo, int size) {
    // Texel i has its centre at (i + 0.5) / size. With size 4 and lo 0.25 this is ceil(0.5) = 1,
    // whose centre 0.375 is inside, while texel 0 at 0.125 is not. Clamping means coordinates
    // outside 0 to 1 are cut off, not wrapped.
    return std::max(0, static_cast<int>(std::ceil(lo * static_cast<float>(size) - 0.5F)));
}
int lastTexel(float hi, int size) {
    return std::min(size - 1, static_cast<int>(std::floor(hi * static_cast<float>(size) - 0.5F)));
}
} // namespace

bool PaintSurface::Key::operator==(const Key& o) const {
    return mesh == o.mesh && subMesh == o.subMesh && placement.m == o.placement.m && width == o.width &&
           height == o.height;
}

void PaintSurface::place(const Mesh& mesh, std::size_t subMesh, const Matrix4x4& localToWorld, int width,
                         int height) {
    const Key key{mesh.id(), subMesh, localToWorld, width, height};
    // The geometry itself is not compared, only the mesh id, submesh, matrix and size, so a
    // surface that stands still costs one comparison.
    if (placed_ && key == key_) {
        return;
    }
    key_ = key;
    placed_ = true;
    const auto texels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // slot_ and hits_ must stay paired. Old hits index the old size, so they go when the texel
    // count changes. When it doesn't, as from 64x32 to 32x64, both stay and the next
    // texelsInside() resets the old entries.
    if (slot_.size() != texels) {
        slot_.assign(texels, -1);
        hits_.clear();
    }
    build(mesh);
}

void PaintSurface::build(const Mesh& mesh) {
    triangles_.clear();
    // A submesh the mesh lacks leaves no triangles, so later queries find nothing.
    if (key_.subMesh >= mesh.subMeshes().size()) {
        return;
    }
    const Mesh::SubMesh& range = mesh.subMeshes()[key_.subMesh];
    const auto& indices = mesh.indices();
    // The bound i + 3 skips an incomplete triangle at the end of the range.
    for (std::uint32_t i = range.indexStart; i + 3 <= range.indexStart + range.indexCount; i += 3) {
        std::array<Vector3, 3> corners;
        std::array<Vector2, 3> uvs;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t vertex = indices[i + k];
            corners[k] = key_.placement.multiplyPoint3x4(mesh.positions()[vertex]);
            uvs[k] = mesh.uvs()[vertex];
        }
        if (auto triangle = placeTriangle(corners, uvs)) {
            triangles_.push_back(*triangle);
        }
    }
}

// Precomputes all that visit() needs for one triangle; nullopt when it has no area in the world or
// in the texture, or covers no texel centre.
std::optional<PaintSurface::Triangle> PaintSurface::placeTriangle(const std::array<Vector3, 3>& corners,
                                                                  const std::array<Vector2, 3>& uvs) const {
    Triangle t;
    t.a = corners[0];
    t.e1 = corners[1] - corners[0];
    t.e2 = corners[2] - corners[0];
    const Vector3 cross = Vector3::cross(t.e1, t.e2);
    const float area = cross.magnitude();
    const Vector2 f1 = uvs[1] - uvs[0];
    const Vector2 f2 = uvs[2] - uvs[0];
    const float uvArea = f1.x * f2.y - f1.y * f2.x;
    // Written as negated comparisons so that NaN is rejected too. The sign of uvArea is kept, so
    // triangles mirrored in the texture still work.
    if (!(area > degenerate) || !(std::abs(uvArea) > degenerate)) {
        return std::nullopt;
    }
    t.normal = cross / area;
    t.uv = uvs[0];
    // Inverse of the 2x2 matrix with columns f1 and f2. It turns a texture offset into weights of
    // e1 and e2: f1 = (0.5, 0) and f2 = (0, 0.25) give {2, 0, 0, 4}, so the offset (0.25, 0.125)
    // becomes s = 0.5, t = 0.5.
    t.fromUv = {f2.y / uvArea, -f2.x / uvArea, -f1.y / uvArea, f1.x / uvArea};

    // For a vector w in the plane, s = w·gs and t = w·gt (the Gram matrix of e1, e2 inverted).
    const float g11 = Vector3::dot(t.e1, t.e1);
    const float g12 = Vector3::dot(t.e1, t.e2);
    const float g22 = Vector3::dot(t.e2, t.e2);
    // The squared length of the cross product equals g11 * g22 - g12 * g12, the determinant of the
    // Gram matrix.
    const float gram = area * area;
    const Vector3 gs = (t.e1 * g22 - t.e2 * g12) / gram;
    const Vector3 gt = (t.e2 * g11 - t.e1 * g12) / gram;
    // How u and v change per world unit along the plane. visit() uses their direction to place the
    // foot point and their length to size the search.
    t.uGradient = gs * f1.x + gt * f2.x;
    t.vGradient = gs * f1.y + gt * f2.y;

    t.middle = (corners[0] + corners[1] + corners[2]) / 3.0F;
    // middle and reach form a sphere around the whole triangle for the quick rejection in visit().
    for (const Vector3& corner : corners) {
        t.reach = std::max(t.reach, Vector3::distance(corner, t.middle));
    }
    const auto [uLo, uHi] = std::minmax({uvs[0].x, uvs[1].x, uvs[2].x});
    const auto [vLo, vHi] = std::minmax({uvs[0].y, uvs[1].y, uvs[2].y});
    t.firstColumn = firstTexel(uLo, key_.width);
    t.lastColumn = lastTexel(uHi, key_.width);
    t.firstRow = firstTexel(vLo, key_.height);
    t.lastRow = lastTexel(vHi, key_.height);
    if (t.firstColumn > t.lastColumn || t.firstRow > t.lastRow) {
        return std::nullopt;
    }
    return t;
}

// The returned list is the member hits_, so the next call overwrites it.
const std::vector<PaintSurface::TexelHit>& PaintSurface::texelsInside(const Sphere& sphere) {
    // Resets only the entries used by the last query, which costs far less than refilling slot_
    // for a large texture. It must run before hits_ is cleared.
    for (const TexelHit& hit : hits_) {
        slot_[hit.index] = -1;
    }
    hits_.clear();
    if (!(sphere.radius > 0.0F)) {
        return hits_;
    }
    for (const Triangle& triangle : triangles_) {
        visit(triangle, sphere);
    }
    // Distances stay squared while triangles are visited, so the root is taken once per texel,
    // after the nearest is known.
    for (TexelHit& hit : hits_) {
        hit.distance = std::sqrt(hit.distance);
    }
    return hits_;
}

void PaintSurface::visit(const Triangle& triangle, const Sphere& sphere) {
    const float r = sphere.radius;
    const float reach = r + triangle.reach;
    if ((sphere.centre - triangle.middle).sqrMagnitude() > reach * reach) {
        return;
    }
    // Signed distance of the centre from the plane; beyond r the sphere can't touch the triangle.
    const float lift = Vector3::dot(sphere.centre - triangle.a, triangle.normal);
    if (std::abs(lift) > r) {
        return;
    }
    // A triangle counts as facing the hit when its normal points against forward. 180 skips the
    // test, so rounding can't reject a surface turned fully away.
    if (sphere.maximumAngle < 180.0F && Vector3::dot(triangle.normal, -sphere.forward.normalized()) <
                                            std::cos(sphere.maximumAngle * Mathf::deg2Rad)) {
        return;
    }
    // The sphere cuts the triangle's plane in a disc; its image in the texture bounds the texels to try.
    const float disc = std::sqrt(r * r - lift * lift);
    // The centre dropped onto the plane, relative to corner a, whose texture coordinates are
    // triangle.uv. With r = 5 and lift = 3 the disc around it has radius 4.
    const Vector3 foot = sphere.centre - triangle.normal * lift - triangle.a;
    const Vector2 footUv =
        triangle.uv + Vector2{Vector3::dot(foot, triangle.uGradient), Vector3::dot(foot, triangle.vGradient)};
    const float uReach = disc * triangle.uGradient.magnitude();
    const float vReach = disc * triangle.vGradient.magnitude();
    const int width = key_.width;
    const int height = key_.height;
    // This rectangle may hold texels outside both the triangle and the disc, so each one is still
    // tested below.
    const int firstColumn = std::max(triangle.firstColumn, firstTexel(footUv.x - uReach, width));
    const int lastColumn = std::min(triangle.lastColumn, lastTexel(footUv.x + uReach, width));
    const int firstRow = std::max(triangle.firstRow, firstTexel(footUv.y - vReach, height));
    const int lastRow = std::min(triangle.lastRow, lastTexel(footUv.y + vReach, height));
    const auto& m = triangle.fromUv;
    for (int y = firstRow; y <= lastRow; ++y) {
        const float dv = (static_cast<float>(y) + 0.5F) / static_cast<float>(height) - triangle.uv.y;
        for (int x = firstColumn; x <= lastColumn; ++x) {
            const float du = (static_cast<float>(x) + 0.5F) / static_cast<float>(width) - triangle.uv.x;
            const float s = m[0] * du + m[1] * dv;
            const float t = m[2] * du + m[3] * dv;
            // Inside the triangle both weights are at least 0 and sum to at most 1.
            if (s < -edgeTolerance || t < -edgeTolerance || s + t > 1.0F + edgeTolerance) {
                continue;
            }
            const Vector3 point = triangle.a + triangle.e1 * s + triangle.e2 * t;
            const float squared = (point - sphere.centre).sqrMagnitude();
            if (squared <= r * r) {
                record(static_cast<std::uint32_t>(y * width + x), squared);
            }
        }
    }
}

// Triangles that share an edge or overlap in the texture can reach the same texel. The first one
// adds it, and later ones only lower its distance, so the nearest surface point wins.
void PaintSurface::record(std::uint32_t index, float squaredDistance) {
    std::int32_t& slot = slot_[index];
    if (slot < 0) {
        slot = static_cast<std::int32_t>(hits_.size());
        hits_.push_back({index, squaredDistance});
        return;
    }
    TexelHit& hit = hits_[static_cast<std::size_t>(slot)];
    hit.distance = std::min(hit.distance, squaredDistance);
}

} // namespace engine
