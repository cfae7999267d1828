#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/spline/ArcLengthCurve.h"
#include "engine/spline/SplineJunction.h"
#include "engine/spline/SplineMarker.h"
#include "engine/spline/SplineSample.h"

#include <string>
#include <vector>

namespace engine {

// A path through control points given in the object's local space; the object's transform places it
// in the world. Distances run along the curve in local units, which are world units on an object
// without scale (the way tracks are placed). The end carries a junction to the splines that follow.
//
//   auto& track = scene.createObject("track").addComponent<Spline>();
//   track.setControlPoints({{0, 0, 0}, {0, 0, 4}, {3, 0, 6}});
//   track.addMarker("station", 2.5F);
//   track.junction().addFollowUp(branch);
class Spline : public Component {
public:
    Spline() = default;
    explicit Spline(std::vector<Vector3> controlPoints);

    void setControlPoints(std::vector<Vector3> controlPoints);
    const std::vector<Vector3>& controlPoints() const { return controlPoints_; }

    float length() const { return path_.length(); }
    // World placement at a distance from the start, clamped to the spline.
    SplineSample sampleAt(float distance) const;
    // The same at a fraction of the length: 0 is the first control point, 1 the last.
    SplineSample sampleAtRelative(float relative) const { return sampleAt(relative * length()); }

    // Kept in order of distance.
    void addMarker(std::string name, float distance);
    const std::vector<SplineMarker>& markers() const { return markers_; }

    SplineJunction& junction() { return junction_; }
    const SplineJunction& junction() const { return junction_; }

private:
    std::vector<Vector3> controlPoints_;
    ArcLengthCurve path_{CatmullRomCurve(controlPoints_)};
    std::vector<SplineMarker> markers_;
    SplineJunction junction_;
};

} // namespace engine
