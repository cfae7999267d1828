#pragma once

#include "game/minigames/inactive/catch/CatchWanderer.h"

namespace game {

// One of the kids to catch: strolls about until caught, then walks in the line behind the player.
class CatchOtherKid : public CatchWanderer {
public:
    void fixedUpdate() override;

    int number = 0;
    bool caught = false;
    int numberInLine = 0;

private:
    void followLine();
};

} // namespace game
