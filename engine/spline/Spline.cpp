/*
 * Turns control points into a length-measured curve in local space and samples it in world space.
 * The transform is read at each sample, so moving the object moves the path without a rebuild.
 */
#include "engine/spline/Spline.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

Spline::Spline(std::vector<Vector3> controlPoints) {
    setControlPoints(std::move(controlPoints));
}

void Spline::setControlPoints(std::vector<Vector3> controlPoints) {
    controlPoints_ = std::move(controlPoints);
    // Rebuilds the whole curve from the stored points; markers keep their distances, even if the
    // new curve is shorter.
    path_ = ArcLengthCurve(CatmullRomCurve(controlPoints_));
}

SplineSample Spline::sampleAt(float distance) const {
    const float parameter = path_.parameterAt(distance);
    const CatmullRomCurve& curve = path_.curve();
    const Vector3 direction = curve.derivative(parameter);
    const Matrix4x4 toWorld = transform().localToWorldMatrix();
    // A spline of a single point still has a heading: the object's forward.
    const Vector3 tangent =
        toWorld.multiplyVector(direction == Vector3::zero() ? Vector3::forward() : direction).normalized();
    // Uses the object's own up rather than the world's, so a rolled spline object rolls its
    // samples with it.
    return {toWorld.multiplyPoint3x4(curve.position(parameter)), tangent,
            Quaternion::lookRotation(tangent, toWorld.multiplyVector(Vector3::up()))};
}

void Spline::addMarker(std::string name, float distance) {
    // upper_bound places a new marker after those at the same distance, so equal ones stay in the
    // order added.
    const auto at = std::upper_bound(markers_.begin(), markers_.end(), distance,
                                     [](float d, const SplineMarker& m) { return d < m.distance; });
    markers_.insert(at, {std::move(name), distance});
}

} // namespace engine
