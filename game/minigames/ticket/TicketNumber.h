#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
} // namespace engine

namespace game {

// One keypad key: a digit or enter. A press of the pointer on its collider types it.
class TicketNumber : public engine::Component {
public:
    void fixedUpdate() override;

    void animButton();

    int number = 0;
    bool enter = false;
    engine::Ref<engine::Animator> animator;

private:
    bool pressedOnThisKey();
};

} // namespace game
