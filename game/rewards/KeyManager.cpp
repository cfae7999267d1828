/*
 * Keeps two separate counts: keys, the saved number held between levels, and keysLeft, the chests
 * that can still be opened in the current visit. openChestMenu turns the first into the second,
 * deals the prizes and lights the key pictures. clickChest then uses up one key per chest and,
 * when none is left, asks Menus for the follow-up; moreKeys refills keysLeft for another round in
 * the same room.
 */
#include "game/rewards/KeyManager.h"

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
#include "game/rewards/KeyAnimator.h"
#include "game/rewards/KeyImg.h"

#include <algorithm>

namespace game {

KeyManager::KeyManager() {
    defineOperation("updateKeys", &KeyManager::updateKeys);
}

KeyManager& KeyManager::Instance() {
    return sceneInstance<KeyManager>("KeyManager");
}

std::string KeyManager::keyCaughtKey(int level) {
    return "keyCaught" + std::to_string(level);
}

void KeyManager::awake() {
    keys = scene().store().GetInt("keys", 0);
    updateKeys();
}

void KeyManager::keyCaught() {
    // A key caught with three already held leaves the count at three.
    keys = std::min(keys + 1, maxKeys);
    scene().store().SetInt("keys", keys);
    KeyAnimator::Instance().keyFoundAnim();
    // The counter's pictures change one second after the found-key animation is triggered, while
    // the new count is saved at once.
    invoke("updateKeys", 1.0F);
}

void KeyManager::updateKeys() {
    for (std::size_t i = 0; i < keysImg.size(); ++i) {
        if (keysImg[i]) {
            keysImg[i]->setActive(static_cast<int>(i) < keys);
        }
    }
}

// The keys are spent as the room opens: leaving early forfeits the chests still closed.
void KeyManager::openChestMenu() {
    CameraChangeView::Instance().cameraChest();
    if (chestMenu) {
        chestMenu->setActive(true);
    }
    sortPrizes();
    // The visit starts with three keys whatever keys held, so callers decide when the room may
    // open.
    keysLeft = maxKeys;
    keys = 0;
    scene().store().SetInt("keys", 0);
    updateKeys();
}

void KeyManager::sortPrizes() {
    KidRoomManager::Instance().randomPrize();
    // A new deal starts a new room, so the count of opened chests restarts here and not in
    // moreKeys.
    keysUsed = 0;
    ChestLayout::draw(
        scene().random(), {prizes, whichPrize, prizeUsed, openChest, chests}, prizesAmount,
        [](int base) { return base; }, "chest room");
    showKeyPictures();
}

void KeyManager::showKeyPictures() {
    for (const auto& picture : keyImg) {
        if (picture) {
            picture->activateKey();
        }
    }
}

void KeyManager::clickChest(int whichChest) {
    if (whichChest >= 0 && whichChest < static_cast<int>(openChest.size())) {
        openChest[static_cast<std::size_t>(whichChest)] = 1;
    }
    // With two keys left, 3 - 2 gives 1, the second picture. This must be read before keysLeft
    // goes down.
    const int used = maxKeys - keysLeft; // the pictures go left to right
    if (used >= 0 && used < static_cast<int>(keyImg.size()) && keyImg[static_cast<std::size_t>(used)]) {
        keyImg[static_cast<std::size_t>(used)]->keyAnim();
    }
    --keysLeft;
    ++keysUsed;
    if (keysLeft <= 0) {
        // keysUsed runs on through the refills: after 3 and 6 chests keysFinished is called, and
        // after the ninth, 9 > 8 selects keysFinishedAll.
        if (keysUsed > allOpenedAfter) {
            Menus::Instance().keysFinishedAll();
        } else {
            Menus::Instance().keysFinished();
        }
    }
    HapticFeedback::lightImpact();
}

void KeyManager::moreKeys() {
    keysLeft = maxKeys;
    Menus::Instance().closeKeysMenus();
    showKeyPictures();
}

void KeyManager::closeChestMenu() {
    if (chestMenu) {
        chestMenu->setActive(false);
    }
    Menus::Instance().continueChestMenu();
}

} // namespace game
