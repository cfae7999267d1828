#pragma once

#include "engine/fx/TweenHandle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <string_view>

namespace engine {

class GameObject;

// The tweening facade. A tween on an object goes from the value the object has when the tween starts
// (after its delay) to `to`, and is dropped silently when the object is destroyed. Tweens run in the
// object's scene; the calls by id, tag or value without an owner use Scene::current().
//
//   Tween::scale(area, {0.8F, 0.8F, 0.8F}, 0.15F).setEase(Ease::OutElastic);
//   Tween::value(panel, 1.0F, 0.0F, 5.0F, [this](float v) { fill = v; }).setTag("rewarded_offer");
//   Tween::cancel("rewarded_offer");
class Tween {
public:
    // World position.
    static TweenHandle move(GameObject& object, Vector3 to, float seconds);
    static TweenHandle moveLocal(GameObject& object, Vector3 to, float seconds);
    static TweenHandle scale(GameObject& object, Vector3 to, float seconds);
    // Local rotation, turned the short way to the Euler angles (degrees); overshooting curves stop at the
    // target.
    static TweenHandle rotateLocal(GameObject& object, Vector3 eulerTo, float seconds);
    // The registered "alpha" and "color" properties (AnimationProperties), as set up by the interface module.
    static TweenHandle fade(GameObject& object, float alpha, float seconds);
    static TweenHandle color(GameObject& object, Color to, float seconds);
    // Any registered property. An unregistered one is logged; the tween then only keeps time and calls back.
    static TweenHandle property(GameObject& object, std::string_view name, float to, float seconds);
    static TweenHandle property(GameObject& object, std::string_view name, Color to, float seconds);
    // Calls `onValue` with the eased value every step; dropped with `owner` when it is destroyed.
    static TweenHandle value(GameObject& owner, float from, float to, float seconds,
                             std::function<void(float)> onValue);
    static TweenHandle value(float from, float to, float seconds, std::function<void(float)> onValue);

    // Stops without completing (no onComplete); the counts say how many tweens were stopped.
    static bool cancel(int id);
    static int cancel(std::string_view tag);
    static int cancel(GameObject& object);
    // Running or waiting out its delay.
    static bool isTweening(int id);
    static bool isTweening(std::string_view tag);
    static bool isTweening(GameObject& object);
    // Plays again from its start values and delay; finished tweens only if made with setAutoKill(false).
    static bool restart(int id);
    static int restart(std::string_view tag);
};

} // namespace engine
