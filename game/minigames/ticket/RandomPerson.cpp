/*
 * Shows one of a passenger's looks at a time and drives its animators by parameter name. The names
 * must match those in the animator controller: the bool walk and the triggers yes0, yes1 and no.
 * Empty entries in either list are skipped.
 */
#include "game/minigames/ticket/RandomPerson.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"

#include <string>

namespace game {

void RandomPerson::awake() {
    changePerson();
}

void RandomPerson::changePerson() {
    if (persons.empty()) {
        return;
    }
    const int shown = scene().random().range(0, static_cast<int>(persons.size()));
    for (std::size_t i = 0; i < persons.size(); ++i) {
        if (persons[i]) {
            persons[i]->setActive(static_cast<int>(i) == shown);
        }
    }
}

void RandomPerson::setWalking(bool walking) {
    for (const auto& animator : customerAnimator) {
        if (animator) {
            animator->setBool("walk", walking);
        }
    }
}

void RandomPerson::walk() {
    setWalking(true);
}

void RandomPerson::stopWalking() {
    setWalking(false);
}

void RandomPerson::win() {
    for (const auto& animator : customerAnimator) {
        if (animator) {
            // The range leaves out its upper end, so this fires yes0 or yes1, drawn anew for each
            // animator.
            animator->setTrigger("yes" + std::to_string(scene().random().range(0, 2)));
        }
    }
}

void RandomPerson::failed() {
    for (const auto& animator : customerAnimator) {
        if (animator) {
            animator->setTrigger("no");
        }
    }
}

} // namespace game
