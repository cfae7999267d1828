/*
 * Ends the player's jump: when a jump animation finishes, it tells the manager, unless otherKid is
 * set.
 */
#include "game/minigames/inactive/ropejump/RopeJumpKid.h"

#include "game/minigames/inactive/ropejump/RopeJumpManager.h"

namespace game {

RopeJumpKid::RopeJumpKid() {
    defineOperation("jumpFinished", &RopeJumpKid::jumpFinished);
}

void RopeJumpKid::jumpFinished() {
    if (!otherKid) {
        RopeJumpManager::Instance().playerJumpFinished();
    }
}

} // namespace game
