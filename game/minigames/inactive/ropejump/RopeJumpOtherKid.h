#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class Rigidbody;
class Transform;
} // namespace engine

namespace game {

// Every kid at the rope, the player's too: an animated model that jumps, and a limp one of the same
// child tree that takes its pose and tumbles away when the kid is out.
class RopeJumpOtherKid : public engine::Component {
public:
    static constexpr int jumpVariants = 5;

    RopeJumpOtherKid();

    // Plays one of the five jumps, drawn at random, with its dust puff.
    void randomJump();
    void showAnimated();
    void goLimp();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> _ragdoll;
    engine::Ref<engine::GameObject> _animatedModel;
    std::vector<engine::Ref<engine::Rigidbody>> rigid;
    std::vector<engine::Ref<engine::GameObject>> ragdollObjs;
    std::vector<engine::Ref<engine::GameObject>> animatedModelObjs;
    bool finished = false;
    bool player = false;
    std::vector<engine::Ref<engine::ParticleSystem>> jumpExplosion;

private:
    void showModels(bool limp);
    static void copyPose(const engine::Transform& from, engine::Transform& to);
};

} // namespace game
