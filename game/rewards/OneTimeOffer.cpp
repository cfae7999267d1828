/*
 * winFill counts levels in the settings store and opens the pop-up when the count reaches the
 * threshold. openOffer restores the buttons, has KidRoomManager pick new objects and then copies
 * their prices to the labels. A click on slot 0 or 1 pays with coins at once, while another slot
 * starts a video and giveRewardVideo hands over the object later. Both ways end with markTaken
 * swapping the slot's button for its purchased mark.
 */
#include "game/rewards/OneTimeOffer.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/common/SceneInstance.h"
#include "game/flow/CoinManager.h"
#include "game/flow/Menus.h"
#include "game/kidroom/KidRoomManager.h"

namespace game {

namespace {

void showAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool visible) {
    for (const auto& object : objects) {
        if (object) {
            object->setActive(visible);
        }
    }
}

} // namespace

OneTimeOffer& OneTimeOffer::Instance() {
    return sceneInstance<OneTimeOffer>("OneTimeOffer");
}

void OneTimeOffer::winFill() {
    engine::SettingsStore& store = scene().store();
    const int counter = store.GetInt("oneTimeOfferFill", 0) + 1;
    store.SetInt("oneTimeOfferFill", counter);
    currentFill = counter;
    const int threshold = store.GetInt("oneTimeOfferValue", 5);
    // With the default of 5, the fifth call opens the offer. A threshold of zero or less keeps it
    // from opening here, though the count still grows.
    if (threshold <= 0 || counter < threshold) {
        return;
    }
    // The next offer needs a full new count, whether or not anything is taken from this one.
    store.SetInt("oneTimeOfferFill", 0);
    openOffer();
}

void OneTimeOffer::openOffer() {
    if (oneTimeOfferMenu) {
        oneTimeOfferMenu->setActive(true);
    }
    resetOffer();
    KidRoomManager& room = KidRoomManager::Instance();
    // The prices read below belong to this draw, so it has to come first.
    room.randomPrizeOneOffer();
    for (std::size_t i = 0; i < priceText.size() && i < room.oneTimeOfferPrice.size(); ++i) {
        if (priceText[i]) {
            priceText[i]->setText(CoinManager::displayPrice(room.oneTimeOfferPrice[i]));
        }
    }
}

void OneTimeOffer::resetOffer() {
    showAll(buttonOffer, true);
    showAll(purchasedOffer, false);
}

void OneTimeOffer::clickButton(int whichOffer) {
    if (whichOffer != 0 && whichOffer != 1) {
        Menus::Instance().oneTimeOfferVideo();
        return;
    }
    KidRoomManager& room = KidRoomManager::Instance();
    const auto slot = static_cast<std::size_t>(whichOffer);
    // Nothing is charged or given for a slot that has no price.
    if (slot >= room.oneTimeOfferPrice.size()) {
        return;
    }
    const float price = room.oneTimeOfferPrice[slot];
    // The offer reads the first world's balance, whatever world is current.
    if (scene().store().GetFloat("coins0", 0.0F) < price) {
        return;
    }
    CoinManager::Instance().addCoins(-price);
    markTaken(whichOffer);
    room.givePrizeOneOffer(whichOffer);
}

void OneTimeOffer::giveRewardVideo() {
    KidRoomManager::Instance().givePrizeOneOffer(videoSlot);
    markTaken(videoSlot);
}

void OneTimeOffer::markTaken(int slot) {
    // A negative slot turns into a huge index, so the two size checks below reject it as well.
    const auto i = static_cast<std::size_t>(slot);
    if (i < buttonOffer.size() && buttonOffer[i]) {
        buttonOffer[i]->setActive(false);
    }
    if (i < purchasedOffer.size() && purchasedOffer[i]) {
        purchasedOffer[i]->setActive(true);
        // The animator is optional; without one the purchased mark just appears.
        if (auto* animator = purchasedOffer[i]->getComponent<engine::Animator>()) {
            animator->setTrigger("anim");
        }
    }
}

void OneTimeOffer::closeOneTimeOffer() {
    if (oneTimeOfferMenu) {
        oneTimeOfferMenu->setActive(false);
    }
}

} // namespace game
