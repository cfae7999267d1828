/*
 * Advances a follower by speed times the time step, carries leftover distance across junctions,
 * then places the object and calls the handlers. update() and fixedUpdate() both lead to travel(),
 * and updateMode_ lets only one of them act. travel() collects what was passed in a local list and
 * reports it last, so handlers see the final spline, distance and position.
 */
#include "engine/spline/SplineFollower.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"

#include <algorithm>

namespace engine {

void SplineFollower::setSpline(Spline& spline, float distance) {
    // Set before the distance, which is clamped against the new spline's length.
    spline_ = spline;
    setDistance(distance);
}

void SplineFollower::setDistance(float distance) {
    const Spline* on = spline_.get();
    distance_ = on != nullptr ? std::clamp(distance, 0.0F, on->length()) : std::max(distance, 0.0F);
    // Lets the end be reported again, even if the follower was placed right on it: the next move
    // with a positive way reports it.
    stoppedAtEnd_ = false;
    place();
}

void SplineFollower::setRelativePosition(float relative) {
    const Spline* on = spline_.get();
    setDistance(on != nullptr ? relative * on->length() : 0.0F);
}

float SplineFollower::relativePosition() const {
    const Spline* on = spline_.get();
    return on != nullptr && on->length() > 0.0F ? distance_ / on->length() : 0.0F;
}

void SplineFollower::setSpeed(float unitsPerSecond) {
    speed_ = std::max(unitsPerSecond, 0.0F);
}

void SplineFollower::setFaceAlongPath(bool face) {
    faceAlongPath_ = face;
    place();
}

void SplineFollower::update() {
    if (updateMode_ == UpdateMode::Frame) {
        travel(speed_ * scene().clock().frameDeltaTime());
    }
}

void SplineFollower::fixedUpdate() {
    if (updateMode_ == UpdateMode::PhysicsStep) {
        travel(speed_ * scene().clock().fixedDeltaTime());
    }
}

void SplineFollower::travel(float way) {
    Spline* on = spline_.get();
    if (on == nullptr || way <= 0.0F) {
        return;
    }
    std::vector<Passed> passed; // rarely filled, so rarely allocated
    // The spline may have become shorter since the last move, so the start is brought back onto
    // it.
    float from = std::min(distance_, on->length());
    float target = from + way;
    bool fromIncluded = false;
    for (int junctions = 0;; ++junctions) {
        const float length = on->length();
        // With length 10, from 9 and way 3, this notes markers in (9, 10]; the next spline then
        // gets target 2 and notes [0, 2].
        notePassedMarkers(*on, from, std::min(target, length), fromIncluded, passed);
        Spline* next = on->junction().selected();
        // Without a way on, arriving at the end is the stop; with one, the follower waits on the end
        // until it has way left for the next spline.
        if (next == nullptr ? target < length : target <= length) {
            distance_ = target;
            break;
        }
        // At the junction limit the remaining way is dropped and no end is reported; the next step
        // goes on from this spline's end.
        if (next == nullptr || junctions == maxJunctionsPerMove) {
            distance_ = length;
            if (next == nullptr && !stoppedAtEnd_) {
                stoppedAtEnd_ = true;
                passed.push_back({{}, true});
            }
            break;
        }
        target -= length;
        from = 0.0F;
        fromIncluded = true;
        on = next;
        // A stopped follower can move on once its junction offers a spline, so the next end counts
        // as a new one.
        stoppedAtEnd_ = false;
    }
    if (on != spline_.get()) {
        spline_ = on;
    }
    place();
    report(passed);
}

void SplineFollower::notePassedMarkers(const Spline& spline, float from, float to, bool fromIncluded,
                                       std::vector<Passed>& passed) {
    const std::vector<SplineMarker>& markers = spline.markers();
    // The open start keeps a marker reached exactly in the last move from being reported twice; a
    // newly entered spline includes its start, which no move has covered yet. Markers are sorted,
    // so the loop can stop at the first one beyond `to`.
    auto marker = std::find_if(markers.begin(), markers.end(), [&](const SplineMarker& m) {
        return fromIncluded ? m.distance >= from : m.distance > from;
    });
    for (; marker != markers.end() && marker->distance <= to; ++marker) {
        passed.push_back({*marker, false});
    }
}

void SplineFollower::report(const std::vector<Passed>& passed) {
    for (const Passed& p : passed) {
        // Handlers are tested for each entry, since an earlier callback may have replaced or
        // cleared one.
        if (p.end && onEnd_) {
            onEnd_(*this);
        } else if (!p.end && onMarker_) {
            onMarker_(*this, p.marker);
        }
    }
}

void SplineFollower::place() {
    const Spline* on = spline_.get();
    if (on == nullptr) {
        return;
    }
    const SplineSample at = on->sampleAt(distance_);
    transform().setPosition(at.position);
    if (faceAlongPath_) {
        transform().setRotation(at.rotation);
    }
}

} // namespace engine
