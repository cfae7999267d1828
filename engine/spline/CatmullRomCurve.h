#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

// A centripetal Catmull-Rom curve through its points: it passes through every point without handles to
// author, and unlike the uniform kind it makes no loops or cusps where the points are spaced unevenly.
// Each span is kept as a cubic polynomial; the parameter runs from 0 at the first point to
// spanCount() at the last.
class CatmullRomCurve {
public:
    // Points closer together than a hair are merged: a repeated point would give a span of no length.
    explicit CatmullRomCurve(const std::vector<Vector3>& points);

    int spanCount() const { return static_cast<int>(spans_.size()); }
    Vector3 position(float parameter) const;
    // The derivative by the parameter; zero on a curve of a single point.
    Vector3 derivative(float parameter) const;

private:
    // p(u) = ((a u + b) u + c) u + d for u in [0, 1].
    struct Span {
        Vector3 a;
        Vector3 b;
        Vector3 c;
        Vector3 d;
    };

    static Span spanThrough(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);
    // The span holding `parameter` (clamped to the curve) and the parameter within it.
    const Span& locate(float parameter, float& within) const;

    std::vector<Span> spans_;
    Vector3 single_; // the point of a curve without spans
};

} // namespace engine
