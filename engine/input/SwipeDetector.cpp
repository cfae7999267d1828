/*
 * Turns polled pointer state into swipes. A press stores the start point, later calls measure the
 * travel from it, and a recognised swipe either ends tracking or moves the start point to where it
 * fired. Calls outside a tracked press give nothing.
 */
#include "engine/input/SwipeDetector.h"

#include "engine/input/Input.h"

#include <cmath>

namespace engine {

namespace {

SwipeDirection directionOf(Vector2 travel, bool vertical) {
    if (vertical) {
        return travel.y > 0.0F ? SwipeDirection::Up : SwipeDirection::Down;
    }
    return travel.x > 0.0F ? SwipeDirection::Right : SwipeDirection::Left;
}

} // namespace

std::optional<Swipe> SwipeDetector::update(const Input& input) {
    if (input.pointerWentDown()) {
        tracking_ = true;
        start_ = input.pointerPosition();
        return std::nullopt;
    }
    if (!tracking_) {
        return std::nullopt;
    }
    // Tracking ends before judging, so a release that falls short cannot fire on a later call.
    if (input.pointerReleased()) {
        tracking_ = false;
        return judge(input.pointerPosition());
    }
    if (rule.judging == Judging::WhileHeld && input.pointerHeld()) {
        return judge(input.pointerPosition());
    }
    return std::nullopt;
}

std::optional<Swipe> SwipeDetector::judge(Vector2 at) {
    const Vector2 travel = (at - start_) / rule.pixelsPerUnit;
    const bool vertical = std::abs(travel.y) > std::abs(travel.x);
    // Equal axes, no travel and NaN all stop here, so zero travel never reaches the division
    // below.
    if (!vertical && !(std::abs(travel.x) > std::abs(travel.y))) {
        return std::nullopt;
    }
    const float along = vertical ? std::abs(travel.y) : std::abs(travel.x);
    const float across = vertical ? std::abs(travel.x) : std::abs(travel.y);
    // A travel of (30, 40) has 40 along and 30 / 50 = 0.6 across, so a maxAcross of 0.5 rejects
    // it.
    if (!(along > rule.threshold) || !(across / travel.magnitude() < rule.maxAcross)) {
        return std::nullopt;
    }
    const Swipe swipe{directionOf(travel, vertical), start_, at, along};
    if (rule.repeat == Repeat::EveryThreshold) {
        start_ = at;
    } else {
        tracking_ = false;
    }
    return swipe;
}

} // namespace engine
