#pragma once

#include <vector>

namespace engine {

class CatmullRomCurve;

// Distance along a curve against its parameter, so that followers move at a true speed whatever the
// spacing of the points. The curve is measured as a fine polyline; between two samples the parameter
// is interpolated linearly.
class ArcLengthTable {
public:
    static constexpr int samplesPerSpan = 32;

    explicit ArcLengthTable(const CatmullRomCurve& curve);

    float length() const { return distances_.back(); }
    // The curve parameter at `distance` from the start, clamped to the curve.
    float parameterAt(float distance) const;

private:
    // distances_[k] is the distance at parameter k / samplesPerSpan.
    std::vector<float> distances_;
};

} // namespace engine
