#pragma once

#include "engine/core/SceneSystem.h"

#include <cstddef>
#include <vector>

namespace engine {

class Animator;

// Plays every enabled animator of the scene once per frame, after the components' update, on the
// scaled frame time. Nothing moves while time is stopped. Animators switched on during the pass
// start playing at the next one.
class AnimatorSystem : public SceneSystem {
public:
    explicit AnimatorSystem(Scene& scene) : SceneSystem(scene, SystemOrder::Animators) {}

    void onUpdate(float dt) override;

    void add(Animator& animator);
    void remove(Animator& animator);
    std::size_t count() const;

private:
    // Removal leaves a hole so a pass in progress can keep walking; holes are closed before the next.
    std::vector<Animator*> animators_;
    bool holes_ = false;
};

} // namespace engine
