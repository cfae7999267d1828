#include "engine/deform/BulgeDeformer.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <array>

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

// Normals follow the inverse transpose of the move's derivative. Its cofactor matrix points the same
// way wherever the surface does not fold over, and needs no division.
Vector3 turnedNormal(const Shape& shape, const Reach& reach, float factor, Vector3 normal) {
    const std::array<Vector3, 3> units{Vector3::right(), Vector3::up(), Vector3::forward()};
    const std::array<float, 3> slope{reach.slope.x, reach.slope.y, reach.slope.z};
    std::array<Vector3, 3> column;
    for (std::size_t i = 0; i < 3; ++i) {
        column[i] = units[i] + (swelling(shape, units[i]) * reach.weight + reach.offset * slope[i]) * factor;
    }
    const Vector3 turned = Vector3::cross(column[1], column[2]) * normal.x +
                           Vector3::cross(column[2], column[0]) * normal.y +
                           Vector3::cross(column[0], column[1]) * normal.z;
    const Vector3 unit = turned.normalized();
    return unit == Vector3::zero() ? normal : unit;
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
    if (factor_ != 0.0F) {
        rewrite();
    }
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
    if (factor_ != 0.0F) {
        rewrite();
    }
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

void BulgeDeformer::rewrite() {
    if (!deformed_) {
        return;
    }
    if (factor_ == 0.0F) {
        deformed_->setVertices(original_->positions(), original_->normals());
        return;
    }
    deformInto(positions_, normals_);
    deformed_->setVertices(positions_, normals_);
}

void BulgeDeformer::deformInto(std::vector<Vector3>& positions, std::vector<Vector3>& normals) const {
    const std::vector<Vector3>& from = original_->positions();
    const std::vector<Vector3>& facing = original_->normals();
    positions.resize(from.size());
    normals.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) {
        const Reach r = reach(shape_, from[i]);
        if (r.weight == 0.0F) {
            positions[i] = from[i];
            normals[i] = facing[i];
            continue;
        }
        positions[i] = from[i] + r.offset * (factor_ * r.weight);
        normals[i] = turnedNormal(shape_, r, factor_, facing[i]);
    }
}

} // namespace engine
