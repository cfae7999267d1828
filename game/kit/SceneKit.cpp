/*
 * Adds bodies, colliders and code-built animators to props. The one-shot movers each make a clip
 * named after their trigger and pass it to `playOnTrigger`, which wraps it in a controller; the
 * shaking and bobbing helpers build looping controllers of their own. Each animation helper adds a
 * new Animator to `object` and returns a reference to it, through which the caller can set the
 * trigger or bool. Paths are looked up from that object.
 */
#include "game/kit/SceneKit.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <memory>

namespace game {

using engine::AnimationClip;
using engine::AnimationKey;
using engine::AnimatorController;
using engine::Vector3;

// The body is moved by code or animation, not by forces or gravity. The mass has no effect on its
// motion until something turns kinematic off.
engine::Rigidbody& SceneKit::kinematicBody(engine::GameObject& object, float mass) {
    auto& body = object.addComponent<engine::Rigidbody>();
    body.setMass(mass);
    body.setKinematic(true);
    body.setUseGravity(false);
    return body;
}

engine::BoxCollider& SceneKit::boxCollider(engine::GameObject& object, Vector3 center, Vector3 size,
                                           bool trigger) {
    auto& box = object.addComponent<engine::BoxCollider>();
    box.setCenter(center);
    box.setSize(size);
    box.setTrigger(trigger);
    return box;
}

engine::BoxCollider& SceneKit::staticBox(engine::GameObject& object, Vector3 center, Vector3 size) {
    return boxCollider(object, center, size, false);
}

engine::Ref<engine::Animator> SceneKit::playOnTrigger(engine::GameObject& object, const std::string& trigger,
                                                      AnimationClip clip) {
    // Idle has no clip, so the object keeps the pose it was built with until the trigger comes. No
    // transition leads back from Play, which is why the last pose stays.
    auto controller = std::make_shared<AnimatorController>(object.name());
    controller->addState("Idle");
    controller->addState("Play", std::move(clip));
    controller->addAnyStateTransition("Play").whenTrigger(trigger);
    return object.addComponent<engine::Animator>(controller);
}

engine::Ref<engine::Animator> SceneKit::rotateOnTrigger(engine::GameObject& object, const std::string& path,
                                                        const std::string& trigger, Vector3 from, Vector3 to,
                                                        float seconds) {
    AnimationClip clip(trigger, seconds);
    // The first key applies as soon as the clip starts, so the child should already stand at
    // `from`, or it jumps there. The last key falls on the clip's end, so `to` is the pose that is
    // held.
    clip.addLocalEulerAngles(path, {{0.0F, from}, {seconds, to}});
    return playOnTrigger(object, trigger, std::move(clip));
}

engine::Ref<engine::Animator> SceneKit::moveOnTrigger(engine::GameObject& object, const std::string& path,
                                                      const std::string& trigger, Vector3 from, Vector3 to,
                                                      float seconds) {
    AnimationClip clip(trigger, seconds);
    clip.addLocalPosition(path, {{0.0F, from}, {seconds, to}});
    return playOnTrigger(object, trigger, std::move(clip));
}

engine::Ref<engine::Animator> SceneKit::popOnTrigger(engine::GameObject& object, const std::string& path,
                                                     const std::string& trigger) {
    AnimationClip clip(trigger, 0.35F);
    // Keys are absolute scales, so this suits a child whose resting scale is one; another scale
    // would be lost. It swells quickly, in 0.12 seconds, and takes the remaining 0.23 to settle.
    clip.addLocalScale(
        path, {{0.0F, Vector3::one()}, {0.12F, Vector3{1.35F, 1.35F, 1.0F}}, {0.35F, Vector3::one()}});
    return playOnTrigger(object, trigger, std::move(clip));
}

engine::Ref<engine::Animator> SceneKit::shakeWhile(engine::GameObject& object, const std::string& path,
                                                   const std::string& parameter) {
    AnimationClip shake("shake", 0.24F, true);
    // The swings peak at a quarter and three quarters of the loop, 1.4 degrees each way, and both
    // ends are at zero so the repeat shows no jump.
    shake.addLocalEulerAngles(path, {{0.0F, Vector3{0, 0, 0}},
                                     {0.06F, Vector3{0, 0, 1.4F}},
                                     {0.18F, Vector3{0, 0, -1.4F}},
                                     {0.24F, Vector3{0, 0, 0}}});
    AnimationClip still("still", 0.1F);
    // A single zero key puts the child upright again when the shaking stops mid-swing; an empty
    // state would not set the angle.
    still.addLocalEulerAngles(path, {{0.0F, Vector3{}}});
    auto controller = std::make_shared<AnimatorController>(object.name());
    controller->addState("Still", std::move(still));
    controller->addState("Shake", std::move(shake));
    controller->addTransition("Still", "Shake").whenBool(parameter, true);
    controller->addTransition("Shake", "Still").whenBool(parameter, false);
    return object.addComponent<engine::Animator>(controller);
}

engine::Ref<engine::Animator> SceneKit::bobWhileActive(engine::GameObject& object, const std::string& path) {
    AnimationClip bob("bob", 1.2F, true);
    // These keys replace the child's local position, with y going from 0.05 to 0.45 and back, so
    // any placement of the hint belongs on a parent of the child.
    bob.addLocalPosition(path, {{0.0F, Vector3{0.15F, 0.05F, 0}},
                                {0.6F, Vector3{0.15F, 0.45F, 0}},
                                {1.2F, Vector3{0.15F, 0.05F, 0}}});
    auto controller = std::make_shared<AnimatorController>(object.name());
    controller->addState("Bob", std::move(bob));
    return object.addComponent<engine::Animator>(controller);
}

} // namespace game
