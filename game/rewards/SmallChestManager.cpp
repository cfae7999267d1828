/*
 * Counts levels in the settings store until the small chest room is due, then runs the picks in
 * it. Opening the menu draws new prizes and grants one free pick. clickChest spends that pick;
 * without one, a click on a closed chest only remembers its index and asks Menus for a video. When
 * the video pays, videoSmallChest grants a pick again and replays the remembered click. The button
 * groups are worked out from openChest and freeChest, so updateChestButtons has to run after
 * either changes.
 */
#include "game/rewards/SmallChestManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "game/common/SceneInstance.h"
#include "game/flow/CameraChangeView.h"
#include "game/flow/HapticFeedback.h"
#include "game/flow/Menus.h"
#include "game/kidroom/KidRoomManager.h"
#include "game/rewards/Chest.h"
#include "game/rewards/ChestLayout.h"

namespace game {

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) {
        object->setActive(visible);
    }
}

void showEntry(const std::vector<engine::Ref<engine::GameObject>>& objects, std::size_t i, bool visible) {
    if (i < objects.size()) {
        show(objects[i], visible);
    }
}

} // namespace

SmallChestManager::SmallChestManager() {
    defineOperation("activateContinueButton", &SmallChestManager::activateContinueButton);
}

SmallChestManager& SmallChestManager::Instance() {
    return sceneInstance<SmallChestManager>("SmallChestManager");
}

bool SmallChestManager::winFill(bool skipLevel) {
    engine::SettingsStore& store = scene().store();
    const int counter = store.GetInt("smallChestMenuFill", 0) + 1;
    store.SetInt("smallChestMenuFill", counter);
    // currentFill keeps the count that was reached, even when the stored one is reset below: with
    // a threshold of 3, the third level leaves currentFill at 3 and the store at 0.
    currentFill = counter;
    const int threshold = store.GetInt("smallChestRoom", 0);
    // A threshold of zero or less turns the room off. The count is cleared as well, so levels
    // played meanwhile do not add up towards a later threshold.
    if (threshold <= 0) {
        store.SetInt("smallChestMenuFill", 0);
        return false;
    }
    if (counter < threshold) {
        return false;
    }
    store.SetInt("smallChestMenuFill", 0);
    if (!skipLevel) {
        openChestMenu();
    }
    return true;
}

void SmallChestManager::openChestMenu() {
    CameraChangeView::Instance().cameraChest();
    show(chestMenu, true);
    show(chestMenuUI, true);
    sortPrizes();
    freeChest = true;
    updateChestButtons();
    show(continueButton, false);
    invoke("activateContinueButton", continueDelaySeconds);
}

void SmallChestManager::sortPrizes() {
    KidRoomManager::Instance().randomPrize();
    engine::Random& random = scene().random();
    ChestLayout::draw(
        random, {prizes, whichPrize, prizeUsed, openChest, chests}, prizesAmount,
        [&random](int base) {
            // The cast drops the fraction: a base of 50 with a factor of 0.75 gives 37.5, which
            // becomes 37.
            return static_cast<int>(random.range(lowestFactor, highestFactor) * static_cast<float>(base));
        },
        "small chest room");
}

bool SmallChestManager::isOpen(int whichChest) const {
    return whichChest >= 0 && whichChest < static_cast<int>(openChest.size()) &&
           openChest[static_cast<std::size_t>(whichChest)] == 1;
}

void SmallChestManager::updateChestButtons() {
    for (std::size_t i = 0; i < chests.size(); ++i) {
        const bool opened = isOpen(static_cast<int>(i));
        // A closed chest shows its own button and one of the other two, by whether a free pick is
        // left. An opened chest shows none of them.
        showEntry(chestButtons, i, !opened);
        showEntry(openChestButtons, i, !opened && freeChest);
        showEntry(videoChestButtons, i, !opened && !freeChest);
    }
}

void SmallChestManager::activateContinueButton() {
    show(continueButton, true);
}

void SmallChestManager::clickChest(int whichChest) {
    if (whichChest < 0 || whichChest >= static_cast<int>(chests.size()) || isOpen(whichChest)) {
        return;
    }
    if (!freeChest) {
        saveChest = whichChest;
        Menus::Instance().smallChestVideo();
        return;
    }
    if (const auto& chest = chests[static_cast<std::size_t>(whichChest)]) {
        chest->openSmallChest();
    }
    openChest[static_cast<std::size_t>(whichChest)] = 1;
    HapticFeedback::lightImpact();
    freeChest = false;
    updateChestButtons();
}

// A video that pays after its chest was opened some other way pays nothing.
void SmallChestManager::videoSmallChest() {
    if (isOpen(saveChest)) {
        return;
    }
    // Without the free pick, clickChest would take its video branch and ask for another video
    // instead of opening the chest.
    freeChest = true;
    clickChest(saveChest);
}

void SmallChestManager::closeChestMenu() {
    show(chestMenu, false);
    show(chestMenuUI, false);
    Menus::Instance().continueChestMenu();
}

} // namespace game
