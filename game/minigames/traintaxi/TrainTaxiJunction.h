#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <array>
#include <string>

namespace engine {
class Spline;
}

namespace game {

// Where lines meet: the train stops on its arrival sensor, arrows show the ways on, and a swipe
// picks the segment the followers take at the junction's control point.
class TrainTaxiJunction : public engine::Component {
public:
    // Direction numbers of changeSegment, and the order every per-direction list is walked in.
    enum Direction { Left = 0, Up = 1, Right = 2, Down = 3 };
    static constexpr int directionCount = 4;

    // The unit step of a direction: x to the right, y up, on the screen and on the ground plan alike.
    static engine::Vector2 heading(int direction);

    void awake() override { updateColliders(); }

    void trainArrived();
    void changeSegment(int direction);
    void resetArrows();
    void updateColliders();

    // The segment that continues the line towards `direction`; null where it does not go on.
    engine::Spline* segment(int direction) const;

    int number = 0;
    bool left = false;
    bool up = false;
    bool right = false;
    bool down = false;
    engine::Ref<engine::Spline> junctionSegment; // its end is the junction's control point
    engine::Ref<engine::Spline> segmentLeft;
    engine::Ref<engine::Spline> segmentUp;
    engine::Ref<engine::Spline> segmentRight;
    engine::Ref<engine::Spline> segmentDown;
    engine::Ref<engine::GameObject> leftArrow;
    engine::Ref<engine::GameObject> upArrow;
    engine::Ref<engine::GameObject> rightArrow;
    engine::Ref<engine::GameObject> downArrow;
    engine::Ref<engine::GameObject> leftCollider;
    engine::Ref<engine::GameObject> upCollider;
    engine::Ref<engine::GameObject> rightCollider;
    engine::Ref<engine::GameObject> downCollider;

private:
    std::array<const engine::Ref<engine::GameObject>*, directionCount> arrows() const {
        return {&leftArrow, &upArrow, &rightArrow, &downArrow};
    }
    void showArrows();
    void hideOtherJunctionsArrows();
    std::string grandparentName() const;
};

} // namespace game
