/*
 * Steers the train by rating lanes in seconds to the next obstacle and swiping sideways when the
 * current lane gets short. The obstacle lists are gathered once, at construction, so the set has
 * to be in the scene by then. Each call of play either continues a running stroke or, with the
 * train settled, picks a lane and starts one; stroke_ and direction_ carry the swipe from call to
 * call.
 */
#include "game/minigames/trainrush/TrainRushBot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "game/bot/BotFinger.h"
#include "game/minigames/trainrush/TrainRushManager.h"
#include "game/minigames/trainrush/TrainRushMovingObstacle.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float clearFor = 1.3F;    // seconds of clear lane ahead that make a lane good enough
constexpr float passableFor = 0.5F; // a lane crossed on the way must stay clear this long
constexpr float noseAhead = 5.0F;   // the engine's front from its origin
constexpr float obstacleHalfDepth = 4.0F;
constexpr float sameLane = 5.0F; // an obstacle this close sideways is in the lane
constexpr float never = 1.0e6F;
constexpr float strokeLength = 260.0F; // pixels
} // namespace

TrainRushBot::TrainRushBot(engine::Scene& scene) {
    for (engine::GameObject* o : scene.findGameObjectsWithTag("Obstacle")) {
        obstacles_.emplace_back(*o);
    }
    for (TrainRushMovingObstacle* o : scene.findObjectsOfType<TrainRushMovingObstacle>()) {
        oncoming_.emplace_back(*o);
    }
}

float TrainRushBot::timeToObstacle(int lane) const {
    const TrainRushManager& m = TrainRushManager::Instance();
    if (m.trainWagons.empty() || !m.trainWagons.front()) {
        return never;
    }
    // The train runs towards -z, so its front lies below its origin. With the engine at z = 0 and
    // an obstacle at -120, the nose is at -5, the near face at -116 and the gap 111: about 2.5 s
    // at speed 45.
    const float nose = m.trainWagons.front()->transform().position().z - noseAhead;
    const float x = TrainRushManager::laneWidth * static_cast<float>(lane);
    // The floor of 1 keeps a standing train from causing a division by zero.
    const float speed = std::max(m.currentSpeed, 1.0F);
    float soonest = never;
    auto consider = [&](const engine::GameObject& o, float closing) {
        const engine::Vector3 at = o.transform().position();
        const float gap = nose - (at.z + obstacleHalfDepth);
        // A gap between 0 and -8 means the nose is still within the obstacle's depth. It counts as
        // 0 seconds, so the lane stays blocked until the nose is past.
        if (std::abs(at.x - x) < sameLane && gap > -2.0F * obstacleHalfDepth) {
            soonest = std::min(soonest, std::max(gap, 0.0F) / closing);
        }
    };
    for (const auto& o : obstacles_) {
        if (o) {
            consider(*o, speed);
        }
    }
    for (const auto& o : oncoming_) {
        if (o && o->train) {
            consider(*o->train, speed + (o->moving ? o->speed : 0.0F));
        }
    }
    return soonest;
}

int TrainRushBot::wantedLane() const {
    const int current = TrainRushManager::Instance().currentLane;
    if (timeToObstacle(current) > clearFor) {
        return current;
    }
    int best = current;
    float bestTime = timeToObstacle(current);
    // The nearer lanes first, so a tie keeps the move short.
    for (const int lane : {current - 1, current + 1, current - 2, current + 2}) {
        if (lane < -1 || lane > 1) {
            continue;
        }
        const float t = timeToObstacle(lane);
        if (t > bestTime) {
            best = lane;
            bestTime = t;
        }
    }
    return best;
}

void TrainRushBot::swipe(BotFinger& finger) {
    const engine::Screen& screen = finger.screen();
    const engine::Vector2 start{static_cast<float>(screen.width) * 0.5F,
                                static_cast<float>(screen.height) * 0.35F};
    switch (stroke_) {
    case Stroke::None:
        finger.press(start);
        stroke_ = Stroke::Pressed;
        break;
    case Stroke::Pressed:
        finger.moveTo(start + engine::Vector2{strokeLength * static_cast<float>(direction_), 0.0F});
        stroke_ = Stroke::Moved;
        break;
    case Stroke::Moved:
        finger.release();
        stroke_ = Stroke::None;
        direction_ = 0;
        break;
    }
}

void TrainRushBot::play(BotFinger& finger) {
    // A started stroke is finished before anything else is checked, so the finger is released even
    // if playing ends halfway.
    if (stroke_ != Stroke::None) {
        swipe(finger);
        return;
    }
    const TrainRushManager& m = TrainRushManager::Instance();
    const bool settled = !m.movingLeft.empty() && !m.movingLeft.front() && !m.movingRight.front();
    if (!m.playing || !settled || finger.held()) {
        return;
    }
    const int target = wantedLane();
    if (target == m.currentLane) {
        return;
    }
    // From lane -1 to a target of 1 the step is 1, into the middle; the target is worked out
    // afresh once that move has settled.
    const int step = target > m.currentLane ? 1 : -1;
    if (timeToObstacle(m.currentLane + step) < passableFor) {
        return; // the lane on the way is about to be blocked: wait here
    }
    direction_ = step;
    swipe(finger);
}

} // namespace game
