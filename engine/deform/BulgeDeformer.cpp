#include "engine/deform/BulgeDeformer.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <optional>

namespace engine {

namespace {

using Shape = BulgeDeformer::Shape;

constexpr float smallestRadius = 1e-4F;

// How one vertex stands to the bulge: the part of its offset that swells, how strongly, and the
// gradient of that strength over the mesh.
struct Reach {
    Vector3 offset;
    float weight = 0.0F;
    Vector3 slope;
};

// The weight (1 - s²)² of the scaled distance s is full at the centre and fades out flat at s = 1, so
// the swollen surface has no crease at the rim of the bulge.
Reach weighed(Vector3 offset, float spread, Vector3 spreadSlope) {
    if (spread >= 1.0F) {
        return {offset, 0.0F, Vector3::zero()};
    }
    const float rest = 1.0F - spread;
    return {offset, rest * rest, spreadSlope * (-2.0F * rest)};
}

Reach reach(const Shape& shape, Vector3 position) {
    const Vector3 fromCentre = position - shape.centre;
    const float perSquare = 1.0F / (shape.radius * shape.radius);
    if (shape.around == BulgeDeformer::Around::Point) {
        return weighed(fromCentre, fromCentre.sqrMagnitude() * perSquare, fromCentre * (2.0F * perSquare));
    }
    const float along = Vector3::dot(fromCentre, shape.axis);
    return weighed(fromCentre - shape.axis * along, along * along * perSquare,
                   shape.axis * (2.0F * along * perSquare));
}

// The part of a direction that the offset follows: all of it about a point, none along the axis.
Vector3 swelling(const Shape& shape, Vector3 direction) {
    if (shape.around == BulgeDeformer::Around::Point) {
        return direction;
    }
    return direction - shape.axis * Vector3::dot(direction, shape.axis);
}

} // namespace

BulgeDeformer::BulgeDeformer(Shape shape) : shape_(checked(shape)) {}

void BulgeDeformer::setFactor(float factor) {
    if (factor == factor_) {
        return;
    }
    factor_ = factor;
    rewrite();
}

void BulgeDeformer::setShape(Shape shape) {
    shape_ = checked(shape);
    if (!deformed_) {
        return;
    }
    reshape();
}

void BulgeDeformer::awake() {
    auto* renderer = gameObject().getComponent<MeshRenderer>();
    if (renderer == nullptr || !renderer->mesh()) {
        Log::line("bulge deformer on '" + gameObject().name() +
                  "': no mesh renderer with a mesh; nothing to swell");
        return;
    }
    original_ = renderer->mesh();
    deformed_ = original_->copy(original_->name() + " (bulged)");
    renderer->setMesh(deformed_);
    reshape();
}

Shape BulgeDeformer::checked(Shape shape) {
    if (shape.axis.normalized() == Vector3::zero()) {
        Log::line("bulge deformer: the axis has no direction; swelling about the up axis");
        shape.axis = Vector3::up();
    }
    shape.axis = shape.axis.normalized();
    if (!(shape.radius >= smallestRadius)) {
        Log::line("bulge deformer: radius " + std::to_string(shape.radius) + " is too small; using " +
                  std::to_string(smallestRadius));
        shape.radius = smallestRadius;
    }
    return shape;
}

// The move is p + k·m(p), so its derivative is I + k·A with A = w·P + offset·slopeᵀ (P keeps what
// swells). Normals follow the inverse transpose of the derivative, or its cofactor matrix, which points
// the same way while the surface does not fold: cof(I + kA)·n = n + k·(tr(A)·n − Aᵀ·n) + k²·cof(A)·n.
// The two terms depend on the shape alone, so a new factor costs a few multiply-adds per vertex.
std::optional<BulgeDeformer::Term> BulgeDeformer::termFor(const Shape& shape, std::uint32_t vertex,
                                                          Vector3 position, Vector3 normal) {
    const Reach r = reach(shape, position);
    if (r.weight == 0.0F) {
        return std::nullopt;
    }
    const std::array<Vector3, 3> units{Vector3::right(), Vector3::up(), Vector3::forward()};
    const std::array<float, 3> slope{r.slope.x, r.slope.y, r.slope.z};
    std::array<Vector3, 3> column;
    for (std::size_t i = 0; i < 3; ++i) {
        column[i] = swelling(shape, units[i]) * r.weight + r.offset * slope[i];
    }
    const float keptDimensions = shape.around == BulgeDeformer::Around::Point ? 3.0F : 2.0F;
    const float trace = r.weight * keptDimensions + Vector3::dot(r.offset, r.slope);
    const Vector3 transposed = swelling(shape, normal) * r.weight + r.slope * Vector3::dot(r.offset, normal);
    const Vector3 cofactor = Vector3::cross(column[1], column[2]) * normal.x +
                             Vector3::cross(column[2], column[0]) * normal.y +
                             Vector3::cross(column[0], column[1]) * normal.z;
    return Term{vertex, r.offset * r.weight, normal * trace - transposed, cofactor};
}

void BulgeDeformer::reshape() {
    prepare();
    if (factor_ != 0.0F) {
        rewrite();
    }
}

void BulgeDeformer::prepare() {
    terms_.clear();
    const std::vector<Vector3>& positions = original_->positions();
    const std::vector<Vector3>& normals = original_->normals();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (const auto term = termFor(shape_, static_cast<std::uint32_t>(i), positions[i], normals[i])) {
            terms_.push_back(*term);
        }
    }
}

void BulgeDeformer::rewrite() {
    if (!deformed_) {
        return;
    }
    if (factor_ == 0.0F) {
        deformed_->setVertices(original_->positions(), original_->normals());
        return;
    }
    positions_ = original_->positions();
    normals_ = original_->normals();
    for (const Term& term : terms_) {
        positions_[term.vertex] += term.move * factor_;
        const Vector3 normal = normals_[term.vertex];
        const Vector3 turned = (normal + (term.turn + term.turnSquared * factor_) * factor_).normalized();
        normals_[term.vertex] = turned == Vector3::zero() ? normal : turned;
    }
    deformed_->setVertices(positions_, normals_);
}

} // namespace engine
