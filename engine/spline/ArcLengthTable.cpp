/*
 * Measures the curve once as running sums of chord lengths, then answers each lookup by binary
 * search in that table and linear interpolation.
 */
#include "engine/spline/ArcLengthTable.h"

#include "engine/spline/CatmullRomCurve.h"

#include <algorithm>

namespace engine {

ArcLengthTable::ArcLengthTable(const CatmullRomCurve& curve) {
    const int samples = curve.spanCount() * samplesPerSpan;
    distances_.reserve(static_cast<std::size_t>(samples) + 1);
    // This leading 0 keeps length() valid for a curve without spans.
    distances_.push_back(0.0F);
    Vector3 previous = curve.position(0.0F);
    for (int k = 1; k <= samples; ++k) {
        const Vector3 next = curve.position(static_cast<float>(k) / samplesPerSpan);
        distances_.push_back(distances_.back() + Vector3::distance(previous, next));
        previous = next;
    }
}

float ArcLengthTable::parameterAt(float distance) const {
    if (distances_.size() < 2 || distance <= 0.0F) {
        return 0.0F;
    }
    // The exact length must return here too: the search below would find no later sample and read
    // past the table.
    if (distance >= length()) {
        return static_cast<float>(distances_.size() - 1) / samplesPerSpan;
    }
    // The last sample at or before `distance`; the one after it is beyond, so the gap is never empty.
    const auto after = std::upper_bound(distances_.begin(), distances_.end(), distance);
    const auto index = static_cast<std::size_t>(after - distances_.begin()) - 1;
    // With distances 0, 2, 6 and a wanted 3, index is 1 and within is 0.25, giving parameter 1.25
    // / 32.
    const float within = (distance - distances_[index]) / (distances_[index + 1] - distances_[index]);
    return (static_cast<float>(index) + within) / samplesPerSpan;
}

} // namespace engine
