/*
 * Passes the found-key trigger to the counter's animator and switches its panel; a missing
 * animator or panel is skipped.
 */
#include "game/rewards/KeyAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/common/SceneInstance.h"

namespace game {

KeyAnimator::KeyAnimator() {
    // The animation's events reach the panel through these names, so renaming one here breaks its
    // link to the clip.
    defineOperation("menuTrue", &KeyAnimator::menuTrue);
    defineOperation("menuFalse", &KeyAnimator::menuFalse);
}

KeyAnimator& KeyAnimator::Instance() {
    return sceneInstance<KeyAnimator>("KeyAnimator");
}

void KeyAnimator::keyFoundAnim() {
    if (animator) {
        animator->setTrigger("anim");
    }
}

void KeyAnimator::onDisable() {
    menuFalse();
}

void KeyAnimator::menuTrue() {
    if (keyMenu) {
        keyMenu->setActive(true);
    }
}

void KeyAnimator::menuFalse() {
    if (keyMenu) {
        keyMenu->setActive(false);
    }
}

} // namespace game
