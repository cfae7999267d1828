#include "engine/spline/CatmullRomCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float mergeDistance = 1e-5F;

std::vector<Vector3> withoutRepeats(const std::vector<Vector3>& points) {
    std::vector<Vector3> kept;
    kept.reserve(points.size());
    for (const Vector3& p : points) {
        if (kept.empty() || Vector3::distance(kept.back(), p) > mergeDistance) {
            kept.push_back(p);
        }
    }
    return kept;
}

// Centripetal knot spacing: the square root of the chord length.
float knotStep(Vector3 from, Vector3 to) {
    return std::sqrt(Vector3::distance(from, to));
}

} // namespace

CatmullRomCurve::CatmullRomCurve(const std::vector<Vector3>& points) {
    const std::vector<Vector3> p = withoutRepeats(points);
    if (p.size() < 2) {
        single_ = p.empty() ? Vector3::zero() : p.front();
        return;
    }
    const std::size_t last = p.size() - 1;
    spans_.reserve(last);
    for (std::size_t i = 0; i < last; ++i) {
        // Mirrored points past the ends make the curve leave and arrive along the end chords.
        const Vector3 before = i > 0 ? p[i - 1] : p[0] * 2.0F - p[1];
        const Vector3 after = i + 1 < last ? p[i + 2] : p[last] * 2.0F - p[last - 1];
        spans_.push_back(spanThrough(before, p[i], p[i + 1], after));
    }
}

// The centripetal span from p1 to p2 written as a cubic Hermite span: its end tangents follow from the
// non-uniform knots, rescaled to the unit parameter of the span.
CatmullRomCurve::Span CatmullRomCurve::spanThrough(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float d01 = knotStep(p0, p1);
    const float d12 = knotStep(p1, p2);
    const float d23 = knotStep(p2, p3);
    const Vector3 m1 = ((p1 - p0) / d01 - (p2 - p0) / (d01 + d12) + (p2 - p1) / d12) * d12;
    const Vector3 m2 = ((p2 - p1) / d12 - (p3 - p1) / (d12 + d23) + (p3 - p2) / d23) * d12;
    return {p1 * 2.0F - p2 * 2.0F + m1 + m2, p1 * -3.0F + p2 * 3.0F - m1 * 2.0F - m2, m1, p1};
}

const CatmullRomCurve::Span& CatmullRomCurve::locate(float parameter, float& within) const {
    const float clamped = std::clamp(parameter, 0.0F, static_cast<float>(spans_.size()));
    const auto index = std::min(static_cast<std::size_t>(clamped), spans_.size() - 1);
    within = clamped - static_cast<float>(index);
    return spans_[index];
}

Vector3 CatmullRomCurve::position(float parameter) const {
    if (spans_.empty()) {
        return single_;
    }
    float u = 0.0F;
    const Span& s = locate(parameter, u);
    return ((s.a * u + s.b) * u + s.c) * u + s.d;
}

Vector3 CatmullRomCurve::derivative(float parameter) const {
    if (spans_.empty()) {
        return Vector3::zero();
    }
    float u = 0.0F;
    const Span& s = locate(parameter, u);
    return (s.a * (3.0F * u) + s.b * 2.0F) * u + s.c;
}

} // namespace engine
