#include "game/minigames/railvex/RailvexBot.h"

#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "game/bot/BotFinger.h"
#include "game/minigames/railvex/RailvexManager.h"
#include "game/minigames/railvex/TrainCar.h"
#include "game/minigames/railvex/TrainCarsObstacle.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// What the bot sees of the set: the train's length ahead of and behind its origin, the half width of
// a car's lane across the track, how near a car may come to the rails, how far ahead it plans.
constexpr float noseAhead = 3.3F;
constexpr float rearBehind = 2.7F;
constexpr float laneHalfWidth = 1.1F;
constexpr float dangerZ = 3.2F;
constexpr float planDistance = 14.0F;
constexpr float margin = 0.2F; // seconds either side of the train's passage
constexpr float carSpeed = 3.25F;
constexpr float burst = 1.0F;
constexpr float burstUntilTemperature = 0.55F; // full power only from a cool engine
constexpr float planStep = 0.05F;
constexpr float planSeconds = 8.0F;
} // namespace

// When the train, from here and with this lever held, has its nose in the car lane and its tail out
// of it again; never, when it stops short.
RailvexBot::Passage RailvexBot::passage(float lever, float gap, float speed) {
    const float length = noseAhead + rearBehind + 2.0F * laneHalfWidth;
    float travelled = 0.0F;
    Passage result;
    for (float t = 0.0F; t < planSeconds; t += planStep) {
        speed += (lever * RailvexManager::Instance().maxSpeed - speed) * std::min(1.0F, planStep / 0.3F);
        travelled += speed * planStep;
        if (result.enter < 0.0F && travelled >= gap) {
            result.enter = t;
        }
        if (travelled >= gap + length) {
            result.leave = t;
            return result;
        }
    }
    if (result.enter >= 0.0F) {
        result.leave = planSeconds; // stops on the road: as good as hit
    }
    return result;
}

// Whether a car that is `z` from the rails and heading along `heading` (+1 or -1) now, or `delay`
// seconds from now, is across them while the train goes through the lane.
bool RailvexBot::crosses(float z, float heading, float delay, const Passage& through) {
    const float from = delay + (-dangerZ - z * heading) / carSpeed;
    const float to = delay + (dangerZ - z * heading) / carSpeed;
    return to >= through.enter - margin && from <= through.leave + margin;
}

// Whether a car, on the road or the next one sent, will be across the rails while the train goes
// through the lane.
bool RailvexBot::carInTheWay(const TrainCarsObstacle& crossing, const Passage& through) {
    if (through.enter < 0.0F) {
        return false;
    }
    const float roadZ = crossing.transform().position().z;
    const auto& start = crossing.goingRight
                            ? (crossing.first ? crossing.leftFirstStartPos : crossing.leftStartPos)
                            : (crossing.first ? crossing.rightFirstStartPos : crossing.rightStartPos);
    if (start && crosses(start->transform().position().z - roadZ, crossing.goingRight ? 1.0F : -1.0F,
                         std::max(0.0F, crossing.time - crossing.timer), through)) {
        return true;
    }
    for (const auto& car : crossing.cars) {
        if (!car || !car->started || !car->gameObject().activeInHierarchy() || !car->finalPos) {
            continue;
        }
        // A car knocked loose lies wherever it fell; it does not drive across any more.
        if (const auto* body = car->gameObject().getComponent<engine::Rigidbody>();
            body && !body->isKinematic()) {
            continue;
        }
        const float z = car->transform().position().z - roadZ;
        const float heading =
            car->finalPos->transform().position().z > car->transform().position().z ? 1.0F : -1.0F;
        if (crosses(z, heading, 0.0F, through)) {
            return true;
        }
    }
    return false;
}

float RailvexBot::wantedLever() const {
    const RailvexManager& manager = RailvexManager::Instance();
    if (!manager.train) {
        return cruise;
    }
    const float x = manager.train->transform().position().x;
    const float noseX = x - noseAhead;
    for (const TrainCarsObstacle* crossing : scene_.findObjectsOfType<TrainCarsObstacle>()) {
        const float gap = noseX - (crossing->transform().position().x + laneHalfWidth);
        // On the road already: clear it. Far away or passed: nothing to plan yet.
        if (gap < 0.3F || gap > planDistance) {
            continue;
        }
        // The fastest setting that gets through between the cars; slower ones arrive later, at a gap.
        const bool cool = manager.temperature < burstUntilTemperature;
        for (const float lever : {cool ? burst : cruise, cruise, 0.45F, 0.3F, 0.15F}) {
            if (!carInTheWay(*crossing, passage(lever, gap, manager.speed))) {
                return lever;
            }
        }
        return 0.0F;
    }
    return cruise;
}

void RailvexBot::play(BotFinger& finger) {
    const engine::Screen& screen = finger.screen();
    if (!finger.held()) {
        finger.press({static_cast<float>(screen.width) * 0.5F, static_cast<float>(screen.height) * 0.5F});
        return;
    }
    const float fifth = static_cast<float>(screen.height / 5);
    const float wanted = (wantedLever() - RailvexManager::Instance().force) * fifth;
    if (wanted <= 1.0F && wanted >= -1.0F) {
        return;
    }
    engine::Vector2 at = finger.position();
    at.y += wanted;
    if (at.y < 0.0F || at.y > static_cast<float>(screen.height)) {
        finger.release(); // out of room: lift the finger and press again
        return;
    }
    finger.moveTo(at);
}

} // namespace game
