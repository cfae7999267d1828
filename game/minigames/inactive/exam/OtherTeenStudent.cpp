/*
 * Schedules a single random animation trigger for a classmate.
 */
#include "game/minigames/inactive/exam/OtherTeenStudent.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"

#include <string>

namespace game {

OtherTeenStudent::OtherTeenStudent() {
    // This name has to match the one start passes to invoke.
    defineOperation("fidget", &OtherTeenStudent::fidget);
}

void OtherTeenStudent::start() {
    invoke("fidget", scene().random().range(earliest, latest));
}

void OtherTeenStudent::fidget() {
    if (animator) {
        // The number completes the trigger's name, so 1 gives "anim1".
        animator->setTrigger("anim" + std::to_string(scene().random().range(0, fidgets)));
    }
}

} // namespace game
