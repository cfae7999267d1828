/*
 * Shows one decoration object at a time: both rooms' lists are hidden, then one entry of the list
 * for whichRoom is shown. The index is either the manager's last draw or the preview's own number,
 * refreshed from its shop entry when it has one.
 */
#include "game/kidroom/KidRoomRewardObject.h"

#include "game/kidroom/KidRoomManager.h"
#include "game/kidroom/KidRoomShopDisplay.h"
#include "game/kidroom/ObjectVisibility.h"

namespace game {

void KidRoomRewardObject::awake() {
    changeObjectNumber();
}

void KidRoomRewardObject::hideAll() {
    ObjectVisibility::showAll(kidStuffObjects, false);
    ObjectVisibility::showAll(kidStuffObjects2, false);
}

void KidRoomRewardObject::showObject(int objectNumber) {
    if (whichRoom == 0) {
        ObjectVisibility::showOnly(kidStuffObjects, objectNumber);
    } else if (whichRoom == 1) {
        ObjectVisibility::showOnly(kidStuffObjects2, objectNumber);
    }
}

void KidRoomRewardObject::changeObject() {
    hideAll();
    showObject(KidRoomManager::Instance().randomPrizeNumber);
}

void KidRoomRewardObject::changeObjectNumber() {
    if (!checkKidRoomShopDisplay) {
        return;
    }
    // Both lists are hidden because whichRoom may have changed since the last call and showObject
    // touches one list only.
    hideAll();
    if (kidRoomShopDisplayParent) {
        number = kidRoomShopDisplayParent->number;
    }
    showObject(number);
}

} // namespace game
