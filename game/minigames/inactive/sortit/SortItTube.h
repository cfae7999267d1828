#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {

class SortItBall;

// A tube of four places, bottom first. A tap on it lifts its top ball or takes the lifted one; once it
// holds four balls of one colour it is finished and no longer reacts.
class SortItTube : public engine::Component {
public:
    static constexpr int places = 4;

    SortItTube();

    void fixedUpdate() override;

    void resetTube();
    void tubeClicked();
    // Records a ball at the next free place and sends it there.
    void receiveBall(SortItBall& ball);
    // The first four recorded colours are one colour: the tube is finished from then on.
    bool checkCompleted();
    // Called by a ball that has reached its place here.
    void ballLanded();
    // The finishing cheer, at most once per timeCompletedAnim.
    void completedAnim();

    engine::Ref<engine::Animator> animator;
    std::array<engine::Ref<engine::GameObject>, places> positions;
    std::array<int, places> positionTaken{};
    std::array<int, places> whichBall{};
    int ballsInside = 0;
    std::array<engine::Ref<SortItBall>, places> balls;
    engine::Ref<engine::GameObject> tubeParent;
    engine::Ref<engine::GameObject> outsidePosition;
    engine::Ref<engine::GameObject> outsidePositionToEnter;
    bool lastCompletedAnim = false;
    float timerCompletedAnim = 0.0F;
    float timeCompletedAnim = 1.5F;
    bool completed = false;

private:
    void liftTopBall();
    void cheer();
};

} // namespace game
