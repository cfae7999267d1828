/*
 * Keeps a list of animators that may change while it is being walked: removal nulls an entry
 * instead of shifting the rest, and the next update erases the nulls before it starts.
 */
#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"

#include <algorithm>

namespace engine {

void AnimatorSystem::add(Animator& animator) {
    animators_.push_back(&animator);
}

void AnimatorSystem::remove(Animator& animator) {
    const auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it != animators_.end()) {
        *it = nullptr;
        holes_ = true;
    }
}

std::size_t AnimatorSystem::count() const {
    return static_cast<std::size_t>(
        std::count_if(animators_.begin(), animators_.end(), [](const Animator* a) { return a != nullptr; }));
}

void AnimatorSystem::onUpdate(float dt) {
    if (holes_) {
        std::erase(animators_, nullptr);
        holes_ = false;
    }
    if (dt <= 0.0F) {
        return;
    }
    // The count is fixed first so additions wait for the next pass; indexing survives the
    // reallocation an addition may cause, where iterators wouldn't.
    const std::size_t passCount = animators_.size();
    for (std::size_t i = 0; i < passCount; ++i) {
        if (Animator* animator = animators_[i]) {
            animator->advance(dt);
        }
    }
}

} // namespace engine
