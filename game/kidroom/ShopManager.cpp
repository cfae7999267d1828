/*
 * Runs the object shop's menu for one spot at a time and draws prizes across all spots. A spot
 * makes itself currentShopObject before it opens the menu, and the entries are then filled from
 * its lists and the coin balance. A click places or buys through the spot and redraws with the
 * type and count saved by the last updateButtons. A prize takes two calls: randomPrize stores the
 * draw, giveRandomPrize awards it.
 */
#include "game/kidroom/ShopManager.h"

#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "game/common/SceneInstance.h"
#include "game/flow/CoinManager.h"
#include "game/kidroom/ObjectVisibility.h"
#include "game/kidroom/ShopDisplay.h"
#include "game/kidroom/ShopObject.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace game {

ShopManager& ShopManager::Instance() {
    return sceneInstance<ShopManager>("ShopManager");
}

float ShopManager::balance() const {
    const engine::SettingsStore& store = scene().store();
    // Coins are kept per world: with currentWorld at 2 the key is "coins2", and with nothing
    // stored it is "coins0".
    return store.GetFloat("coins" + std::to_string(store.GetInt("currentWorld", 0)), 0.0F);
}

bool ShopManager::menuOpen() const {
    return shopMenu && shopMenu->activeSelf();
}

std::vector<ShopObject*> ShopManager::spots() const {
    return scene().findObjectsOfType<ShopObject>(true);
}

void ShopManager::openMenu(int whichType, int howManyObjs) {
    ObjectVisibility::show(shopMenu, true);
    for (std::size_t n = 0; n < shopDisplay.size(); ++n) {
        if (shopDisplay[n]) {
            shopDisplay[n]->gameObject().setActive(static_cast<int>(n) < howManyObjs);
        }
    }
    updateButtons(whichType, howManyObjs);
}

void ShopManager::updateButtons(int whichType, int howManyObjs) {
    whichTypeSaved = whichType;
    howManyObjsSaved = howManyObjs;
    const ShopObject* spot = currentShopObject.get();
    if (spot == nullptr) {
        return;
    }
    const float coins = balance();
    // The smallest of the three limits keeps every index below valid: 6 asked for, 4 entries and 5
    // prices fill 4 entries. A negative count becomes 0 before the unsigned cast.
    const auto count = std::min(
        {static_cast<std::size_t>(std::max(howManyObjs, 0)), shopDisplay.size(), spot->price.size()});
    for (std::size_t n = 0; n < count; ++n) {
        ShopDisplay* entry = shopDisplay[n].get();
        if (entry == nullptr) {
            continue;
        }
        // An object in use is bought as well, so this test has to come before the bought one.
        if (spot->objectInUse[n] == 1) {
            entry->changeButtonInUse();
        } else if (spot->objectBought[n] == 1) {
            entry->changeButtonBought();
        } else if (coins >= spot->price[n]) {
            entry->changeButtonCanBuy();
        } else {
            entry->changeButtonNoMoneyToBuy();
        }
        entry->changeObjectImage(whichType, static_cast<int>(n));
        entry->changePrice(spot->price[n]);
    }
}

void ShopManager::objectClick(int whichObj) {
    ShopObject* spot = currentShopObject.get();
    if (spot == nullptr || whichObj < 0 || whichObj >= spot->variantCount()) {
        return;
    }
    const auto n = static_cast<std::size_t>(whichObj);
    // A variant already bought is placed free of charge; otherwise a balance equal to the price is
    // enough to buy and place it.
    if (spot->objectBought[n] == 1) {
        spot->useObject(whichObj);
    } else if (balance() >= spot->price[n]) {
        CoinManager::Instance().addCoins(-spot->price[n]);
        spot->buyObject(whichObj, true);
    }
    updateButtons(whichTypeSaved, howManyObjsSaved);
}

void ShopManager::closeMenu() {
    ObjectVisibility::show(shopMenu, false);
}

bool ShopManager::randomPrize() {
    const std::vector<ShopObject*> all = spots();
    for (ShopObject* spot : all) {
        spot->getSavedStatus(); // spots in rooms not shown yet have not loaded theirs
    }
    // The drawing loop below ends only on a variant that is not bought, so one must exist. With no
    // spots at all this is false too, and the loop never indexes an empty list.
    const bool someLeft = std::any_of(all.begin(), all.end(), [](const ShopObject* spot) {
        return std::find(spot->objectBought.begin(), spot->objectBought.end(), 0) != spot->objectBought.end();
    });
    if (!someLeft) {
        return false;
    }
    engine::Random& random = scene().random();
    for (;;) {
        const ShopObject& spot =
            *all[static_cast<std::size_t>(random.range(0, static_cast<int>(all.size())))];
        // The spot is drawn before the variant, so chances differ by spot: once chosen, a spot
        // with 2 variants gives each 1 in 2, one with 4 gives each 1 in 4. Bought variants are
        // simply drawn again.
        const auto variant = static_cast<std::size_t>(random.range(0, spot.variantCount()));
        if (variant < spot.objectBought.size() && spot.objectBought[variant] == 0) {
            randomPrizeObjectType = spot.objectType;
            randomPrizeObjectNumber = static_cast<int>(variant);
            return true;
        }
    }
}

void ShopManager::giveRandomPrize() {
    for (ShopObject* spot : spots()) {
        // Bought flags are stored by category, not by spot, so the first spot of the category can
        // take the prize for all of them.
        if (spot->objectType == randomPrizeObjectType) {
            spot->buyObject(randomPrizeObjectNumber, false);
            return;
        }
    }
}

} // namespace game
