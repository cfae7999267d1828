#include "engine/spline/ArcLengthCurve.h"

#include <algorithm>

namespace engine {

namespace {

// Two steps take the parameter to well within a thousandth of the sample step.
constexpr int newtonSteps = 2;

} // namespace

ArcLengthCurve::ArcLengthCurve(CatmullRomCurve curve) : curve_(std::move(curve)) {
    const auto samples = static_cast<std::size_t>(curve_.spanCount() * samplesPerSpan);
    distances_.reserve(samples + 1);
    distances_.push_back(0.0F);
    Vector3 previous = curve_.position(0.0F);
    for (std::size_t k = 1; k <= samples; ++k) {
        const Vector3 next = curve_.position(sampleParameter(k));
        distances_.push_back(distances_.back() + Vector3::distance(previous, next));
        previous = next;
    }
}

float ArcLengthCurve::parameterAt(float distance) const {
    if (distance <= 0.0F || distances_.size() < 2) {
        return 0.0F;
    }
    if (distance >= length()) {
        return sampleParameter(distances_.size() - 1);
    }
    // The last sample at or before `distance`; the one after it lies beyond, so their gap is not empty.
    const auto after = std::upper_bound(distances_.begin(), distances_.end(), distance);
    const auto k = static_cast<std::size_t>(after - distances_.begin()) - 1;
    const float low = sampleParameter(k);
    const float high = sampleParameter(k + 1);
    const float wanted = distance - distances_[k];
    const Vector3 start = curve_.position(low);
    float parameter = low + (high - low) * wanted / (distances_[k + 1] - distances_[k]);
    for (int i = 0; i < newtonSteps; ++i) {
        const float speed = curve_.derivative(parameter).magnitude();
        if (speed <= 0.0F) {
            break;
        }
        const float off = Vector3::distance(start, curve_.position(parameter)) - wanted;
        parameter = std::clamp(parameter - off / speed, low, high);
    }
    return parameter;
}

} // namespace engine
