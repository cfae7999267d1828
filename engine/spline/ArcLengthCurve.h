#pragma once

#include "engine/spline/CatmullRomCurve.h"

#include <vector>

namespace engine {

// A curve measured along its length, so that followers move at a true speed whatever the spacing of
// the points: a table of distances at fine, even parameter steps finds the step holding a distance,
// and a few Newton steps on the chord within it find the parameter.
class ArcLengthCurve {
public:
    static constexpr int samplesPerSpan = 32;

    explicit ArcLengthCurve(CatmullRomCurve curve);

    const CatmullRomCurve& curve() const { return curve_; }
    float length() const { return distances_.back(); }
    // The curve parameter at `distance` from the start, clamped to the curve.
    float parameterAt(float distance) const;

private:
    static float sampleParameter(std::size_t sample) { return static_cast<float>(sample) / samplesPerSpan; }

    CatmullRomCurve curve_;
    // distances_[k] is the distance at parameter k / samplesPerSpan, summed over the chords between.
    std::vector<float> distances_;
};

} // namespace engine
