/*
 * Turns each tween request into a TweenRecord and hands it to a scene's TweenSystem, which does
 * the stepping. An object's effect is built in two stages: a starter reads the start value when
 * the system first runs it, after the delay, and returns an applier that writes the blend for a
 * given eased progress. Requests that name an object use that object's scene. The others go
 * through currentSystem() and give an empty handle, false or 0 when no scene is current.
 */
#include "engine/fx/Tween.h"

#include "engine/anim/AnimationProperties.h"
#include "engine/core/Scene.h"
#include "engine/fx/TweenSystem.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"

namespace engine {

namespace {

using VectorGetter = Vector3 (Transform::*)() const;
using VectorSetter = void (Transform::*)(Vector3);

// Overshooting curves go past the target, so these do not clamp.
Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) {
    // With a = 2, b = 6 and t = 1.1 this gives 6.4, past the target.
    return a + (b - a) * t;
}
float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
Color lerpUnclamped(Color a, Color b, float t) {
    return {lerpUnclamped(a.r, b.r, t), lerpUnclamped(a.g, b.g, t), lerpUnclamped(a.b, b.b, t),
            lerpUnclamped(a.a, b.a, t)};
}

// Logs and returns nullptr when no scene is current, so the callers test the result before using
// it.
TweenSystem* currentSystem() {
    if (!Scene::hasCurrent()) {
        Log::line("tween: no current scene");
        return nullptr;
    }
    return &Scene::current().system<TweenSystem>();
}

// Shared path for tweens that write to an object. The system looks at target only when hasTarget
// is set; the two together let it drop the tween once the object is gone and find it in
// cancel(object).
TweenHandle run(GameObject& object, float seconds, TweenRecord::Starter start) {
    TweenRecord record;
    record.hasTarget = true;
    record.target = object;
    record.duration = seconds;
    record.start = std::move(start);
    return object.scene().system<TweenSystem>().add(std::move(record));
}

TweenHandle transformTween(GameObject& object, Vector3 to, float seconds, VectorGetter get,
                           VectorSetter set) {
    const Ref<GameObject> ref(object);
    return run(object, seconds, [ref, to, get, set]() -> TweenRecord::Applier {
        // Read here rather than when the tween is requested, so a delayed tween starts from
        // wherever the object is by then. The unchecked ref relies on TweenSystem::step(), which
        // drops a tween with a dead target before running its starter.
        const Vector3 from = (ref->transform().*get)();
        return [ref, from, to, set](float eased) {
            if (GameObject* o = ref.get()) {
                (o->transform().*set)(lerpUnclamped(from, to, eased));
            }
        };
    });
}

// Tweens a value that the object reads and writes through a registered property.
template <class Value, class Property>
TweenHandle propertyTween(GameObject& object, std::string_view name, const Property* property, Value to,
                          float seconds) {
    if (property == nullptr) {
        Log::line("tween: no property \"" + std::string(name) + "\" registered, " + object.name() +
                  " keeps its look");
        // The empty starter leaves the record without an applier: nothing is written, but the
        // duration still runs and onUpdate and onComplete are still called, so code waiting for
        // the end goes on.
        return run(object, seconds, {});
    }
    const Ref<GameObject> ref(object);
    return run(object, seconds, [ref, property, to]() -> TweenRecord::Applier {
        const Value from = property->get(*ref);
        return [ref, property, from, to](float eased) {
            if (GameObject* o = ref.get()) {
                property->set(*o, lerpUnclamped(from, to, eased));
            }
        };
    });
}

// The range goes into the record, where show() derives the onUpdate argument from it, and into the
// closures that feed onValue. Going from 1 to 0, an eased progress of 0.25 gives both callbacks
// 0.75.
TweenRecord valueRecord(float from, float to, float seconds, std::function<void(float)> onValue) {
    TweenRecord record;
    record.from = from;
    record.to = to;
    record.duration = seconds;
    record.start = [from, to, onValue = std::move(onValue)]() -> TweenRecord::Applier {
        return [from, to, onValue](float eased) { onValue(lerpUnclamped(from, to, eased)); };
    };
    return record;
}

} // namespace

TweenHandle Tween::move(GameObject& object, Vector3 to, float seconds) {
    return transformTween(object, to, seconds, &Transform::position, &Transform::setPosition);
}

TweenHandle Tween::moveLocal(GameObject& object, Vector3 to, float seconds) {
    return transformTween(object, to, seconds, &Transform::localPosition, &Transform::setLocalPosition);
}

TweenHandle Tween::scale(GameObject& object, Vector3 to, float seconds) {
    return transformTween(object, to, seconds, &Transform::localScale, &Transform::setLocalScale);
}

// Follows the same two stages as transformTween, but blends quaternions with slerp instead of
// interpolating the three angles separately. The target is converted once, up front; the start
// rotation is read after the delay.
TweenHandle Tween::rotateLocal(GameObject& object, Vector3 eulerTo, float seconds) {
    const Ref<GameObject> ref(object);
    const Quaternion to = Quaternion::euler(eulerTo);
    return run(object, seconds, [ref, to]() -> TweenRecord::Applier {
        const Quaternion from = ref->transform().localRotation();
        return [ref, from, to](float eased) {
            if (GameObject* o = ref.get()) {
                o->transform().setLocalRotation(Quaternion::slerp(from, to, eased));
            }
        };
    });
}

TweenHandle Tween::fade(GameObject& object, float alpha, float seconds) {
    return property(object, "alpha", alpha, seconds);
}

TweenHandle Tween::color(GameObject& object, Color to, float seconds) {
    return property(object, "color", to, seconds);
}

TweenHandle Tween::property(GameObject& object, std::string_view name, float to, float seconds) {
    return propertyTween(object, name, AnimationProperties::findFloat(name), to, seconds);
}

TweenHandle Tween::property(GameObject& object, std::string_view name, Color to, float seconds) {
    return propertyTween(object, name, AnimationProperties::findColor(name), to, seconds);
}

// The owner is only a lifetime link: nothing is written to it, but the tween ends with it and
// cancel(owner) stops it too.
TweenHandle Tween::value(GameObject& owner, float from, float to, float seconds,
                         std::function<void(float)> onValue) {
    TweenRecord record = valueRecord(from, to, seconds, std::move(onValue));
    record.hasTarget = true;
    record.target = owner;
    return owner.scene().system<TweenSystem>().add(std::move(record));
}

// With no target in the record, no object's destruction ends this tween. Whatever onValue captures
// must therefore stay valid until the tween finishes or is cancelled.
TweenHandle Tween::value(float from, float to, float seconds, std::function<void(float)> onValue) {
    TweenSystem* system = currentSystem();
    return system == nullptr ? TweenHandle{}
                             : system->add(valueRecord(from, to, seconds, std::move(onValue)));
}

// Searches the current scene only: ids are unique across scenes, so a tween held by another scene
// gives false rather than a wrong match.
bool Tween::cancel(int id) {
    TweenSystem* system = currentSystem();
    return system != nullptr && system->cancel(id);
}

int Tween::cancel(std::string_view tag) {
    TweenSystem* system = currentSystem();
    return system == nullptr ? 0 : system->cancel(tag);
}

// Uses the object's own scene, so it works whether or not a scene is current.
int Tween::cancel(GameObject& object) {
    return object.scene().system<TweenSystem>().cancel(object);
}

bool Tween::isTweening(int id) {
    TweenSystem* system = currentSystem();
    return system != nullptr && system->isTweening(id);
}

bool Tween::isTweening(std::string_view tag) {
    TweenSystem* system = currentSystem();
    return system != nullptr && system->isTweening(tag);
}

bool Tween::isTweening(GameObject& object) {
    return object.scene().system<TweenSystem>().isTweening(object);
}

bool Tween::restart(int id) {
    TweenSystem* system = currentSystem();
    return system != nullptr && system->restart(id);
}

int Tween::restart(std::string_view tag) {
    TweenSystem* system = currentSystem();
    return system == nullptr ? 0 : system->restart(tag);
}

} // namespace engine
