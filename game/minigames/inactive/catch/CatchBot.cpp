/*
 * Plays the catch game by steering its on-screen stick. Each call of play() works out a walking
 * direction from the manager's current kids and teachers, turns it into a screen point at a fixed
 * distance from the stick's rest place, and presses or drags the finger there. The bot itself
 * remembers nothing between calls.
 */
#include "game/minigames/inactive/catch/CatchBot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/bot/BotFinger.h"
#include "game/minigames/inactive/catch/CatchManager.h"
#include "game/minigames/inactive/catch/CatchOtherKid.h"
#include "game/minigames/inactive/catch/JoystickController.h"

#include <cmath>
#include <limits>

namespace game {

using engine::Vector3;

namespace {
constexpr float wary = 2.2F;         // teachers nearer than this push the bot away
constexpr float push = 1.6F;         // how hard a near teacher pushes, against a pull of 1 to the kid
constexpr float stickReach = 160.0F; // pixels from the stick's rest place

Vector3 flat(Vector3 v) {
    return {v.x, 0.0F, v.z};
}
} // namespace

Vector3 CatchBot::wantedWay() const {
    const CatchManager& manager = CatchManager::Instance();
    if (!manager.player) {
        return {};
    }
    const Vector3 me = manager.player->transform().position();
    Vector3 chase;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& kid : manager.otherKids) {
        const auto* other = kid ? kid->getComponent<CatchOtherKid>() : nullptr;
        if (other == nullptr || other->caught || !kid->activeInHierarchy()) {
            continue;
        }
        const Vector3 to = flat(kid->transform().position() - me);
        if (to.magnitude() < nearest) {
            nearest = to.magnitude();
            chase = to;
        }
    }
    // Still the start value means that no kid passed the filter above.
    if (nearest == std::numeric_limits<float>::max()) {
        return {};
    }
    Vector3 way = chase.normalized();
    for (const auto& teacher : manager.teachers) {
        if (!teacher || !teacher->activeInHierarchy()) {
            continue;
        }
        const Vector3 away = flat(me - teacher->transform().position());
        const float distance = away.magnitude();
        if (distance < wary && distance > 1e-3F) {
            // The push grows as the distance shrinks: 0 at 2.2, 1.6 at 1.1 and 4.8 at 0.55, so a
            // close teacher outweighs the chase, whose length is 1. The lower bound above avoids
            // dividing by zero.
            way = way + away.normalized() * (push * (wary - distance) / distance);
        }
    }
    return way;
}

void CatchBot::play(BotFinger& finger) {
    const CatchManager& manager = CatchManager::Instance();
    if (!manager.playing || !manager.joystickController) {
        return;
    }
    const Vector3 way = wantedWay();
    // Covers both no kid left and a push that cancels the chase; it also keeps the length below
    // from being zero.
    if (way.sqrMagnitude() < 1e-6F) {
        if (finger.held()) {
            finger.release();
        }
        return;
    }
    // The stick lays screen x on world +Z and screen y on world -X.
    const Vector3 rest = manager.joystickController->initialPosition;
    // A kid towards world -X gives the way (-1, 0, 0), so the screen way is (0, 1) and the finger
    // goes 160 pixels above the rest place.
    const engine::Vector2 screenWay{way.z, -way.x};
    const float length = std::sqrt(screenWay.x * screenWay.x + screenWay.y * screenWay.y);
    const engine::Vector2 at{rest.x + screenWay.x / length * stickReach,
                             rest.y + screenWay.y / length * stickReach};
    if (finger.held()) {
        finger.moveTo(at);
    } else {
        finger.press(at);
    }
}

} // namespace game
