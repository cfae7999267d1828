/*
 * Turns submitted points into brush stamps and hands them to the scene's PaintWorld. strokes_
 * remembers the last point and pressure of each handle, so the next point can be joined to it by
 * interpolated stamps. endStroke() forgets that memory. Preview points bypass it altogether.
 */
#include "engine/paint/ConnectablePointsHit.h"

#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/paint/PaintCommand.h"
#include "engine/paint/PaintWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Stamps half a radius apart overlap enough that a stroke shows no scallops or gaps.
constexpr float spacingInRadii = 0.5F;
} // namespace

void ConnectablePointsHit::submitPoint(const PaintHit& hit, const Object& handle) {
    // Returns before strokes_ is looked at, so a preview neither starts, extends nor moves a
    // stroke.
    if (hit.preview) {
        stamp(hit, hit.position, hit.pressure);
        return;
    }
    Stroke* stroke = strokeOf(handle);
    if (stroke == nullptr) {
        strokes_.push_back({Ref<const Object>(handle), hit.position, hit.pressure});
        stamp(hit, hit.position, hit.pressure);
        return;
    }
    const float length = Vector3::distance(stroke->last, hit.position);
    const float spacing = brush.radius * spacingInRadii;
    // With radius 0.2 the spacing is 0.1, so a move of 0.25 takes ceil(2.5) = 3 stamps. At least
    // one is made, so a point that has not moved still paints; a zero radius skips the division.
    const int steps = spacing > 0.0F ? std::max(1, static_cast<int>(std::ceil(length / spacing))) : 1;
    // Starts at 1 because the previous point is already stamped, and ends with t = 1 exactly on
    // the new one.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        stamp(hit, Vector3::lerp(stroke->last, hit.position, t),
              Mathf::lerp(stroke->pressure, hit.pressure, t));
    }
    stroke->last = hit.position;
    stroke->pressure = hit.pressure;
}

void ConnectablePointsHit::endStroke(const Object& handle) {
    // Also drops strokes whose handle has been destroyed.
    std::erase_if(strokes_, [&handle](const Stroke& s) { return s.handle == &handle || !s.handle; });
}

ConnectablePointsHit::Stroke* ConnectablePointsHit::strokeOf(const Object& handle) {
    // Strokes of destroyed handles go, so a new object at the same address starts afresh.
    std::erase_if(strokes_, [](const Stroke& s) { return !s.handle; });
    const auto found = std::find_if(strokes_.begin(), strokes_.end(),
                                    [&handle](const Stroke& s) { return s.handle == &handle; });
    return found == strokes_.end() ? nullptr : &*found;
}

void ConnectablePointsHit::stamp(const PaintHit& hit, Vector3 centre, float pressure) {
    PaintCommand command;
    command.centre = centre;
    command.forward = hit.rotation * Vector3::forward();
    // A copy, so changing the brush later does not alter stamps already submitted.
    command.brush = brush;
    command.pressure = pressure;
    command.priority = hit.priority;
    command.preview = hit.preview;
    scene().system<PaintWorld>().submit(command);
}

} // namespace engine
