#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplineMarker.h"

#include <functional>
#include <vector>

namespace engine {

class Spline;

// Moves its object along a spline at a speed in spline units per second, in the physics step or per
// frame. At the end it goes on through the spline's junction with the distance it has left over, or
// stops there and reports the end. Passing a marker reports it; so does reaching one exactly.
// Placing the follower (setSpline, setDistance, setRelativePosition) moves its object at once and
// reports nothing. Events are reported after the object has been moved, in the order they were passed.
//
//   auto& car = train.addComponent<SplineFollower>();
//   car.setSpline(track, 1.5F);
//   car.setSpeed(2.0F);
//   car.setFaceAlongPath(true);
//   car.setOnEnd([](SplineFollower&) { /* stopped at the end */ });
class SplineFollower : public Component {
public:
    enum class UpdateMode { PhysicsStep, Frame };

    using EndHandler = std::function<void(SplineFollower&)>;
    using MarkerHandler = std::function<void(SplineFollower&, const SplineMarker&)>;

    // The distance is clamped to the spline.
    void setSpline(Spline& spline, float distance = 0.0F);
    // Null once the spline is destroyed; the follower then stands still.
    Spline* spline() const { return spline_.get(); }

    void setDistance(float distance);
    float distance() const { return distance_; }
    // Fraction of the current spline's length; 0 on a spline without length.
    void setRelativePosition(float relative);
    float relativePosition() const;

    // Followers only run forward, so a negative speed counts as 0.
    void setSpeed(float unitsPerSecond);
    float speed() const { return speed_; }

    void setFaceAlongPath(bool face);
    bool faceAlongPath() const { return faceAlongPath_; }

    void setUpdateMode(UpdateMode mode) { updateMode_ = mode; }
    UpdateMode updateMode() const { return updateMode_; }

    void setOnEnd(EndHandler handler) { onEnd_ = std::move(handler); }
    void setOnMarker(MarkerHandler handler) { onMarker_ = std::move(handler); }

    void update() override;
    void fixedUpdate() override;

private:
    // A long way in one step may cross several short splines; a loop of splines without length must
    // still not hold the step forever.
    static constexpr int maxJunctionsPerMove = 16;

    struct Passed {
        SplineMarker marker;
        bool end = false;
    };

    void travel(float way);
    // Notes the markers of `spline` in (from, to], or [from, to] when `fromIncluded`.
    static void notePassedMarkers(const Spline& spline, float from, float to, bool fromIncluded,
                                  std::vector<Passed>& passed);
    void report(const std::vector<Passed>& passed);
    void place();

    Ref<Spline> spline_;
    float distance_ = 0.0F;
    float speed_ = 0.0F;
    bool faceAlongPath_ = false;
    UpdateMode updateMode_ = UpdateMode::PhysicsStep;
    // Set when the end was reported, so that a follower waiting there reports it once.
    bool stoppedAtEnd_ = false;
    EndHandler onEnd_;
    MarkerHandler onMarker_;
};

} // namespace engine
