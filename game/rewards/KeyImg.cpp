/*
 * Switches a key picture on and off, the off switch also being registered by name for the clip to
 * call.
 */
#include "game/rewards/KeyImg.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

KeyImg::KeyImg() {
    defineOperation("deactivateKey", &KeyImg::deactivateKey);
}

void KeyImg::activateKey() {
    if (key) {
        key->setActive(true);
    }
}

void KeyImg::deactivateKey() {
    if (key) {
        key->setActive(false);
    }
}

void KeyImg::keyAnim() {
    if (animator) {
        animator->setTrigger("anim");
    } else {
        // Without an animator no clip would end in deactivateKey, so the picture goes dark at
        // once.
        deactivateKey();
    }
}

} // namespace game
