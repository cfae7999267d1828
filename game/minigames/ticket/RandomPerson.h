#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {

// One queued passenger: a random look among its variants and its walk, cheer and refusal animations.
class RandomPerson : public engine::Component {
public:
    void awake() override;

    void changePerson();
    void walk();
    void stopWalking();
    void win();
    void failed();

    int number = 0; // index in the queue
    std::vector<engine::Ref<engine::GameObject>> persons;
    std::vector<engine::Ref<engine::Animator>> customerAnimator;

private:
    void setWalking(bool walking);
};

} // namespace game
