/*
 * Draws one entry of the object shop's menu: a picture, a price and one of four states. The state
 * methods all go through showState, so two states are never left showing together. showPicture is
 * static and keeps no state, so other displays can use it with their own picture list.
 */
#include "game/kidroom/ShopDisplay.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/flow/CoinManager.h"
#include "game/kidroom/ObjectVisibility.h"

namespace game {

void ShopDisplay::showPicture(const ObjectList& pictures, int type, int variant) {
    ObjectVisibility::showOnly(pictures, type);
    // An index outside the list, such as -1, has already hidden every category above; the child
    // walk below needs a picture that exists.
    if (type < 0 || type >= static_cast<int>(pictures.size()) || !pictures[static_cast<std::size_t>(type)]) {
        return;
    }
    const engine::Transform& category = pictures[static_cast<std::size_t>(type)]->transform();
    for (int i = 0; i < category.childCount(); ++i) {
        category.child(i)->gameObject().setActive(i == variant);
    }
}

void ShopDisplay::changePrice(float newPrice) {
    for (const engine::Ref<engine::Text>& text : priceText) {
        if (text) {
            text->setText(CoinManager::displayPrice(newPrice));
        }
    }
}

void ShopDisplay::changeObjectImage(int objectTypeNumber, int whichObjectNumber) {
    showPicture(objectType, objectTypeNumber, whichObjectNumber);
}

void ShopDisplay::showState(const ObjectRef& state) {
    ObjectVisibility::show(canBuy, false);
    ObjectVisibility::show(noMoneyToBuy, false);
    ObjectVisibility::show(bought, false);
    ObjectVisibility::show(inUse, false);
    // This comes last because the wanted state is one of the four just hidden.
    ObjectVisibility::show(state, true);
}

void ShopDisplay::changeButtonCanBuy() {
    showState(canBuy);
}

void ShopDisplay::changeButtonNoMoneyToBuy() {
    showState(noMoneyToBuy);
}

void ShopDisplay::changeButtonBought() {
    showState(bought);
}

void ShopDisplay::changeButtonInUse() {
    showState(inUse);
}

} // namespace game
