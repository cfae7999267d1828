#pragma once

#include "game/minigames/inactive/catch/CatchWanderer.h"

namespace game {

// A teacher on watch: strolls slowly from spot to spot; touching one loses the round.
class CatchTeacher : public CatchWanderer {
public:
    void fixedUpdate() override;
};

} // namespace game
