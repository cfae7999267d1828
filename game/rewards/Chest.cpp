/*
 * Opens a chest, pays its reward and then reveals it. openChest and openSmallChest check their own
 * room's manager, start the clip and pass the chest's prize to open, which pays straight away; the
 * clip's events later call explosion, showReward and deactivateChest by the names registered in
 * the constructor. The coinsReward flag decides between coins and the kid-room object in both open
 * and showReward, so updateCoinsReward or updateShopObjReward has to set it before the chest is
 * opened.
 */
#include "game/rewards/Chest.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/common/Sounds.h"
#include "game/flow/CoinManager.h"
#include "game/flow/MenusAnimator.h"
#include "game/kidroom/KidRoomManager.h"
#include "game/kidroom/KidRoomRewardObject.h"
#include "game/rewards/KeyManager.h"
#include "game/rewards/SmallChestManager.h"

namespace game {

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) {
        object->setActive(visible);
    }
}

void playAll(const Chest::Effects& effects) {
    for (const auto& effect : effects) {
        if (effect) {
            effect->play();
        }
    }
}

// A number outside the list counts as closed, and prizeOf gives it 0 coins, so neither helper
// reads out of bounds.
bool isOpen(const std::vector<int>& openChest, int number) {
    return number >= 0 && number < static_cast<int>(openChest.size()) &&
           openChest[static_cast<std::size_t>(number)] == 1;
}

int prizeOf(const std::vector<int>& prizes, int number) {
    return number >= 0 && number < static_cast<int>(prizes.size()) ? prizes[static_cast<std::size_t>(number)]
                                                                   : 0;
}

} // namespace

Chest::Chest() {
    defineOperation("explosion", &Chest::explosion);
    defineOperation("showReward", &Chest::showReward);
    defineOperation("deactivateChest", &Chest::deactivateChest);
}

void Chest::openChest() {
    KeyManager& keys = KeyManager::Instance();
    // An opened chest or an empty key count stops here, before the trigger and the payment.
    if (isOpen(keys.openChest, number) || keys.keysLeft <= 0) {
        return;
    }
    if (animator) {
        animator->setTrigger("openChest");
    }
    keys.clickChest(number);
    open(prizeOf(keys.prizes, number));
}

void Chest::openSmallChest() {
    SmallChestManager& room = SmallChestManager::Instance();
    if (isOpen(room.openChest, number)) {
        return;
    }
    if (animator) {
        animator->setTrigger("openChest");
    }
    open(prizeOf(room.prizes, number));
}

// The reward is paid at once; the clip only reveals it.
void Chest::open(int coins) {
    // For a key-room chest, keysLeft is read after openChest has called clickChest, so the flight
    // follows the count that call leaves. A small-room chest goes by the key room's count too.
    if (coinsReward) {
        CoinManager::Instance().addCoins(static_cast<float>(coins));
        coinFlight(KeyManager::Instance().keysLeft);
        return;
    }
    KidRoomManager::Instance().givePrize();
    playAll(bestPrizeExplosion);
}

void Chest::coinFlight(int keysLeft) {
    MenusAnimator& coins = MenusAnimator::Instance();
    if (keysLeft == 1) {
        coins.coinAnim2();
    } else if (keysLeft == 0) {
        coins.coinAnim();
    } else {
        coins.coinAnim3();
    }
}

void Chest::updateCoinsReward(int amount) {
    coinsReward = true;
    for (const auto& text : priceText) {
        if (text) {
            text->setText(CoinManager::displayPrice(static_cast<float>(amount)));
        }
    }
}

void Chest::updateShopObjReward() {
    coinsReward = false;
}

// Undoes what the clip's events changed and stops the best prize's effects. The reward kind is
// left as it was; ChestLayout::draw sets the new one after this call.
void Chest::startAgain() {
    show(chestObj, true);
    if (shopObjReward) {
        shopObjReward->gameObject().setActive(false);
    }
    show(textReward, false);
    for (const auto& effect : bestPrizeExplosion) {
        if (effect) {
            effect->stop();
        }
    }
}

void Chest::explosion() {
    playAll(chestExplosion);
    Sounds::play(Sound::Chest);
}

void Chest::showReward() {
    if (coinsReward) {
        show(textReward, true);
        return;
    }
    if (shopObjReward) {
        // The object is switched on and told its room before changeObject refreshes it.
        shopObjReward->gameObject().setActive(true);
        shopObjReward->whichRoom = KidRoomManager::Instance().whichRoom();
        shopObjReward->changeObject();
    }
}

void Chest::deactivateChest() {
    show(chestObj, false);
}

} // namespace game
