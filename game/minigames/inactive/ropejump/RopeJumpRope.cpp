/*
 * Links the rope's swing to the round: events reach these operations by name, and each sets the
 * manager's canBeOnTheGround or calls the manager.
 */
#include "game/minigames/inactive/ropejump/RopeJumpRope.h"

#include "game/minigames/inactive/ropejump/RopeJumpManager.h"

namespace game {

RopeJumpRope::RopeJumpRope() {
    defineOperation("ropeSafe", &RopeJumpRope::ropeSafe);
    defineOperation("ropeNotSafe", &RopeJumpRope::ropeNotSafe);
    defineOperation("checkFall", &RopeJumpRope::checkFall);
    defineOperation("beforeJumpTrigger", &RopeJumpRope::beforeJumpTrigger);
}

void RopeJumpRope::ropeSafe() {
    RopeJumpManager::Instance().canBeOnTheGround = true;
}

// From here until ropeSafe, a player who is not jumping fails the round.
void RopeJumpRope::ropeNotSafe() {
    RopeJumpManager::Instance().canBeOnTheGround = false;
}

void RopeJumpRope::checkFall() {
    RopeJumpManager::Instance().checkFall();
}

void RopeJumpRope::beforeJumpTrigger() {
    RopeJumpManager::Instance().ropeOthersJumpTrigger();
}

} // namespace game
