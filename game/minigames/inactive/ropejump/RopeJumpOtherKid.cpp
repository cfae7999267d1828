/*
 * Switches a kid between its two bodies. While it plays, the animated model is shown and
 * randomJump triggers one of its jumps; goLimp copies the pose to the limp model, swaps the two
 * and throws the limp one aside. showAnimated swaps them back for a new round.
 */
#include "game/minigames/inactive/ropejump/RopeJumpOtherKid.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

#include <string>

namespace game {

namespace {
constexpr float flingSideways = 3.5F;
constexpr float flingUp = 2.0F;

void setAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects) {
        if (object) {
            object->setActive(active);
        }
    }
}
} // namespace

RopeJumpOtherKid::RopeJumpOtherKid() {
    defineOperation("randomJump", &RopeJumpOtherKid::randomJump);
}

void RopeJumpOtherKid::randomJump() {
    if (animator) {
        // The upper end is left out of the draw, so the triggers run from jump0 to jump4.
        animator->setTrigger("jump" + std::to_string(scene().random().range(0, jumpVariants)));
    }
    for (const auto& effect : jumpExplosion) {
        if (effect) {
            effect->play();
        }
    }
}

void RopeJumpOtherKid::showAnimated() {
    showModels(false);
}

void RopeJumpOtherKid::showModels(bool limp) {
    if (_ragdoll) {
        _ragdoll->setActive(limp);
    }
    if (_animatedModel) {
        _animatedModel->setActive(!limp);
    }
    setAll(ragdollObjs, limp);
    setAll(animatedModelObjs, !limp);
}

void RopeJumpOtherKid::goLimp() {
    if (_animatedModel && _ragdoll) {
        // The pose is taken before the swap, while the animated model is still the one on show.
        copyPose(_animatedModel->transform(), _ragdoll->transform());
    }
    showModels(true);
    // Built from the kid's own axes, so the throw goes to its right whichever way it faces.
    const engine::Vector3 fling = transform().right() * flingSideways + transform().up() * flingUp;
    for (const auto& body : rigid) {
        if (body) {
            body->setVelocity(fling);
        }
    }
}

// Child by child, so the limp model starts exactly where the animation left the kid.
void RopeJumpOtherKid::copyPose(const engine::Transform& from, engine::Transform& to) {
    // A mismatch leaves this branch as it was, while its sibling branches are still copied.
    if (from.childCount() != to.childCount()) {
        engine::Log::line("Invalid transform copy, they need to match transform hierarchies");
        return;
    }
    for (int i = 0; i < from.childCount(); ++i) {
        engine::Transform& target = *to.child(i);
        // A parent is set before its children, so moving it cannot disturb a child already placed.
        target.setPosition(from.child(i)->position());
        target.setRotation(from.child(i)->rotation());
        copyPose(*from.child(i), target);
    }
}

} // namespace game
