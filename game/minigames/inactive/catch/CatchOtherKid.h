#pragma once

#include "engine/core/Ref.h"
#include "game/minigames/inactive/catch/CatchWanderer.h"

namespace game {

class Key;

// One of the kids to catch: strolls about until caught, then walks in the line behind the player.
class CatchOtherKid : public CatchWanderer {
public:
    void fixedUpdate() override;
    // The key rides over the kid's head while it carries it.
    void carryKey(bool carries);

    int number = 0;
    bool caught = false;
    int numberInLine = 0;
    bool hasKey = false;
    engine::Ref<Key> key;

private:
    void followLine();
};

} // namespace game
