/*
 * Registers both methods under the names that the locker clip's events use, and forwards each to
 * the manager with this locker's whichLocker index.
 */
#include "game/minigames/organize/LockerDoor.h"

#include "game/minigames/organize/OrganizeManager.h"

namespace game {

LockerDoor::LockerDoor() {
    defineOperation("openLocker", &LockerDoor::openLocker);
    defineOperation("closeLocker", &LockerDoor::closeLocker);
}

void LockerDoor::openLocker() {
    OrganizeManager::Instance().openLocker(whichLocker);
}

void LockerDoor::closeLocker() {
    OrganizeManager::Instance().closedLocker(whichLocker);
}

} // namespace game
