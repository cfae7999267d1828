#pragma once

#include "engine/core/Component.h"

namespace game {

// On the player's kid: touching a kid catches it (and the key it carries), touching a teacher loses.
class CatchKid : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;
};

} // namespace game
