#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <string>

namespace engine {
class AnimationClip;
class Animator;
class BoxCollider;
class GameObject;
class Rigidbody;
} // namespace engine

namespace game {

// The physics and animation pieces the set builders put on props, in one place.
class SceneKit {
public:
    static engine::Rigidbody& kinematicBody(engine::GameObject& object, float mass);
    static engine::BoxCollider& boxCollider(engine::GameObject& object, engine::Vector3 center,
                                            engine::Vector3 size, bool trigger);
    // A collider that never moves: ground, walls.
    static engine::BoxCollider& staticBox(engine::GameObject& object, engine::Vector3 center,
                                          engine::Vector3 size);

    // An animator that plays `clip` once when `trigger` is set, and holds its last pose.
    static engine::Ref<engine::Animator> playOnTrigger(engine::GameObject& object, const std::string& trigger,
                                                       engine::AnimationClip clip);
    // An animator that turns the child at `path` from `from` to `to` (Euler degrees) when `trigger`
    // is set, and holds it there.
    static engine::Ref<engine::Animator> rotateOnTrigger(engine::GameObject& object, const std::string& path,
                                                         const std::string& trigger, engine::Vector3 from,
                                                         engine::Vector3 to, float seconds);
    // The same for a move of the child's local position.
    static engine::Ref<engine::Animator> moveOnTrigger(engine::GameObject& object, const std::string& path,
                                                       const std::string& trigger, engine::Vector3 from,
                                                       engine::Vector3 to, float seconds);
    // An animator that jiggles the child at `path` while the bool `parameter` is set.
    static engine::Ref<engine::Animator> shakeWhile(engine::GameObject& object, const std::string& path,
                                                    const std::string& parameter);
    // A gentle up-and-down of the child at `path`, for hints.
    static engine::Ref<engine::Animator> bobWhileActive(engine::GameObject& object, const std::string& path);
    // A heart that pops when it is lost: trigger "anim" swells and shrinks the child at `path`.
    static engine::Ref<engine::Animator> popOnTrigger(engine::GameObject& object, const std::string& path,
                                                      const std::string& trigger);
};

} // namespace game
