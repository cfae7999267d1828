/*
 * Keeps one tube's stack of balls and reacts to taps on it. A first tap lifts the top ball into
 * the manager's selection; the next tap puts it into the tapped tube, or back where it came from
 * if that tube is full. receiveBall records the ball before its drop starts, so checkWin can judge
 * the tubes at once, while ballLanded brings the cheer later. `ballsInside` decides which records
 * count.
 */
#include "game/minigames/inactive/sortit/SortItTube.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "game/minigames/inactive/sortit/SortItBall.h"
#include "game/minigames/inactive/sortit/SortItManager.h"

#include <algorithm>

namespace game {

SortItTube::SortItTube() {
    defineOperation("completedAnim", &SortItTube::completedAnim);
}

// 0 can also be a ball's type, so the cleared whichBall does not mean empty; ballsInside does.
void SortItTube::resetTube() {
    positionTaken.fill(0);
    whichBall.fill(0);
    balls.fill({});
    ballsInside = 0;
    completed = false;
}

void SortItTube::tubeClicked() {
    if (completed) {
        return;
    }
    SortItManager& manager = SortItManager::Instance();
    if (!manager.ballSelected) {
        liftTopBall();
        return;
    }
    SortItBall* ball = manager.whichBallSelected.get();
    SortItTube* from = manager.whichTubeSelected.get();
    // The selection ends before the outcome is known, so each tap with a lifted ball uses it up.
    manager.ballSelected = false;
    if (ball == nullptr) {
        return;
    }
    // The source tube has room because lifting lowered its count. Tapping that same tube again
    // takes the normal path below and puts the ball back.
    if (ballsInside >= places) {
        if (from != nullptr) {
            from->receiveBall(*ball);
        }
        return;
    }
    receiveBall(*ball);
    manager.checkWin();
}

void SortItTube::liftTopBall() {
    if (ballsInside <= 0 || !outsidePosition) {
        return;
    }
    SortItBall* top = balls[static_cast<std::size_t>(ballsInside - 1)].get();
    if (top == nullptr) {
        return;
    }
    top->pick(*outsidePosition);
    SortItManager& manager = SortItManager::Instance();
    manager.whichBallSelected = *top;
    manager.ballSelected = true;
    manager.whichTubeSelected = *this;
    // Only the count drops. The old records at that place stay until receiveBall overwrites them:
    // from 4 balls, place 3 becomes the next free one.
    --ballsInside;
}

// The caller must make sure that ballsInside is below `places`, as it indexes the arrays here.
void SortItTube::receiveBall(SortItBall& ball) {
    const auto place = static_cast<std::size_t>(ballsInside);
    balls[place] = ball;
    positionTaken[place] = 1;
    whichBall[place] = ball.ballType;
    if (tubeParent) {
        ball.transform().setParent(&tubeParent->transform(), true);
    }
    ++ballsInside;
    if (outsidePositionToEnter && positions[place]) {
        ball.drop(*this, *outsidePositionToEnter, *positions[place]);
    }
}

// Latches: once true, it stays so until resetTube. Colours are compared only when the tube is
// full, so left-over records are not read.
bool SortItTube::checkCompleted() {
    if (!completed && ballsInside >= places) {
        completed = std::all_of(whichBall.begin(), whichBall.end(), [&](int c) { return c == whichBall[0]; });
    }
    return completed;
}

void SortItTube::ballLanded() {
    if (checkCompleted() && ballsInside > places - 1) {
        engine::Log::line("COMPLETED ANIM2 " + gameObject().name());
        cheer();
    }
}

// The manager invokes this by name. A call is ignored until fixedUpdate has counted
// timeCompletedAnim, 1.5 seconds by default, since the last accepted one.
void SortItTube::completedAnim() {
    if (lastCompletedAnim) {
        return;
    }
    lastCompletedAnim = true;
    timerCompletedAnim = 0.0F;
    cheer();
}

void SortItTube::cheer() {
    if (animator) {
        animator->setTrigger("anim");
    }
    for (int place = 0; place < std::min(ballsInside, places); ++place) {
        if (SortItBall* ball = balls[static_cast<std::size_t>(place)].get()) {
            ball->playPlaceAnimation(place);
        }
    }
}

void SortItTube::fixedUpdate() {
    if (!lastCompletedAnim) {
        return;
    }
    timerCompletedAnim += scene().clock().deltaTime();
    if (timerCompletedAnim >= timeCompletedAnim) {
        lastCompletedAnim = false;
    }
}

} // namespace game
