/*
 * Switches a shop entry between bought, affordable and too expensive. Each change goes through
 * resetState, which hides the markers of all three states and refreshes the preview, and then
 * shows its own marker. The button look chosen by buttonType is set once, on awake.
 */
#include "game/kidroom/KidRoomShopDisplay.h"

#include "game/kidroom/KidRoomRewardObject.h"
#include "game/kidroom/ObjectVisibility.h"

namespace game {

void KidRoomShopDisplay::awake() {
    ObjectVisibility::showOnly(canBuyType, buttonType);
    ObjectVisibility::showOnly(noMoneyToBuyType, buttonType);
    ObjectVisibility::showOnly(backgroundType, buttonType);
}

void KidRoomShopDisplay::resetState(int whichRoom) {
    ObjectVisibility::show(canBuy, false);
    ObjectVisibility::show(noMoneyToBuy, false);
    ObjectVisibility::show(bought, false);
    ObjectVisibility::show(bought2, false);
    if (kidRoomRewardObject) {
        // The room must be set first, since changeObjectNumber picks the object list by it.
        kidRoomRewardObject->whichRoom = whichRoom;
        kidRoomRewardObject->changeObjectNumber();
    }
}

void KidRoomShopDisplay::changeButtonBought(int whichRoom) {
    resetState(whichRoom);
    ObjectVisibility::show(bought, true);
    ObjectVisibility::show(bought2, true);
}

void KidRoomShopDisplay::changeButtonCanBuy(int whichRoom) {
    resetState(whichRoom);
    ObjectVisibility::show(canBuy, true);
}

void KidRoomShopDisplay::changeButtonNoMoneyToBuy(int whichRoom) {
    resetState(whichRoom);
    ObjectVisibility::show(noMoneyToBuy, true);
}

} // namespace game
