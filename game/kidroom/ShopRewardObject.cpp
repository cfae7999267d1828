/*
 * Shows the variant ShopManager drew last, so the draw has to come before the call.
 */
#include "game/kidroom/ShopRewardObject.h"

#include "game/kidroom/ShopDisplay.h"
#include "game/kidroom/ShopManager.h"

namespace game {

void ShopRewardObject::changeObjectImage() {
    const ShopManager& shop = ShopManager::Instance();
    ShopDisplay::showPicture(objectType, shop.randomPrizeObjectType, shop.randomPrizeObjectNumber);
}

} // namespace game
