/*
 * Switches the game's screens by showing and hiding scene objects, firing animator triggers and
 * telling the camera, promotion, ad and analytics services about the change. A mini-game passes
 * through prepareMiniGame and startMiniGame, then miniGameCompleted or miniGameFailed, which
 * schedule their screens by operation name after a delay. A win may be replaced by a chest room
 * that returns through continueChestMenu; a loss may offer a second chance, whose countdown
 * fixedUpdate runs. Reward features are reached through optional hooks, so an unset one is simply
 * skipped.
 */
#include "game/flow/Menus.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/services/ServiceHost.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/SceneInstance.h"
#include "game/common/Sounds.h"
#include "game/flow/CameraChangeView.h"
#include "game/flow/MiniGameRegistry.h"
#include "game/flow/MiniGamesManager.h"
#include "game/services/CrossManager.h"
#include "game/services/GameConfig.h"
#include "game/services/QuilloAds.h"
#include "game/services/QuilloAnalytics.h"

namespace game {

namespace {

// References may be left empty in a scene; the check here lets the callers list their objects
// without testing them.
void show(const Menus::ObjectRef& object, bool visible) {
    if (object) {
        object->setActive(visible);
    }
}

void showAll(const Menus::ObjectList& objects, bool visible) {
    for (const auto& o : objects) {
        show(o, visible);
    }
}

void showEntry(const Menus::ObjectList& objects, int id, bool visible) {
    // An id outside the list is ignored, so a mini-game without an entry of its own shows nothing
    // extra.
    if (id >= 0 && id < static_cast<int>(objects.size())) {
        show(objects[static_cast<std::size_t>(id)], visible);
    }
}

} // namespace

Menus::Menus() {
    // invoke finds these methods by string, so a renamed operation must change here and at its
    // invoke call alike.
    defineOperation("startAnim", &Menus::startAnim);
    defineOperation("showPromo", &Menus::showPromo);
    defineOperation("miniGameCompletedAnim", &Menus::miniGameCompletedAnim);
    defineOperation("miniGameFailedAnim", &Menus::miniGameFailedAnim);
    defineOperation("secondChanceAnim", &Menus::secondChanceAnim);
    defineOperation("setBackpackFalse", &Menus::setBackpackFalse);
}

Menus& Menus::Instance() {
    return sceneInstance<Menus>("Menus");
}

void Menus::awake() {
    setMiniGameCompletedFalse();
    showMenuButtons(true, false, true);
    CrossManager::Instance().ShowPromo();
    invoke("showPromo", 1.5F); // the promotion document is rarely loaded at the first call
    updateJackpot();
    updateWatchAndGet();
    updateKeys();
    updateTrainHearts();
    invoke("startAnim", 1.5F);
    show(skipLevelVideoImage, true);
}

void Menus::trigger(const char* name) {
    if (animator) {
        animator->setTrigger(name);
    }
}

void Menus::showMenuButtons(bool shop, bool game, bool jackpot) {
    show(shopButton, shop);
    show(gameButton, game);
    show(jackpotButton, jackpot);
}

// Leaves the win screen alone; setMiniGameCompletedFalse hides that one.
void Menus::setFalse() {
    show(playingMenu, false);
    show(waitingToPlayMenu, false);
    show(miniGameFailedMenu, false);
    show(secondChanceMenu, false);
    showAll(playingMenus, false);
    showAll(waitingToPlayMenus, false);
    showAll(miniGameFailedMenus, false);
}

void Menus::setFalse3D() {
    showAll(game3dUI, false);
    showAll(game3dObjects, false);
}

void Menus::setMiniGameCompletedFalse() {
    show(miniGameCompletedMenu, false);
    showAll(miniGameCompletedMenus, false);
}

void Menus::setBackpackFalse() {
    // Hides only the parts belonging to single mini-games; the shared miniGameCompletedMenu keeps
    // its state.
    showAll(miniGameCompletedMenus, false);
}

void Menus::showVideoBox(bool showIt) {
    // The two lists are opposites, so one call shows one set and hides the other.
    showAll(videoBoxObjects, showIt);
    showAll(notVideoBoxObjects, !showIt);
}

// Loading gate: the loading screen stays until the ad service lets the game start.
void Menus::startAnim() {
    if (QuilloAds::Instance().canStart) {
        finishLoading();
    } else {
        // fixedUpdate repeats the test from here on and finishes the loading once the ad service
        // agrees.
        waitingToStart = true;
    }
}

void Menus::showPromo() {
    CrossManager::Instance().ShowPromo();
}

void Menus::finishLoading() {
    trigger("start");
    show(loadingMenu, false);
    // Ends the polling in fixedUpdate, so the start trigger is not fired again on the next tick.
    waitingToStart = false;
    loadingIsOver = true;
}

void Menus::fixedUpdate() {
    if (waitingToStart && QuilloAds::Instance().canStart) {
        finishLoading();
    }
    const float dt = scene().clock().deltaTime();
    if (secondChanceActive) {
        runSecondChanceCountdown(dt);
    }
    if (keysVideoActive) {
        runKeysCountdown(dt);
    }
}

void Menus::updateJackpot() {
    // The defaults differ between these switches: with nothing stored the jackpot button is
    // hidden, while keys, train hearts and the watch-and-get object are shown.
    show(jackpotButtonParent, scene().store().GetInt("dailyJackpotRv", 0) != 0);
}

void Menus::updateKeys() {
    show(keysObj, scene().store().GetInt("keysOn", 1) != 0);
}

void Menus::updateTrainHearts() {
    show(trainHeartsObj, scene().store().GetInt("trainHearts", 1) != 0);
}

// Applies a changed setting at once. The strings must match the keys read by the update methods,
// and other keys are ignored.
void Menus::switchStored(std::string_view storeKey) {
    if (storeKey == "watchAndGetValue") {
        updateWatchAndGet();
    } else if (storeKey == "dailyJackpotRv") {
        updateJackpot();
    } else if (storeKey == "keysOn") {
        updateKeys();
    } else if (storeKey == "trainHearts") {
        updateTrainHearts();
    }
}

void Menus::updateWatchAndGet() {
    const bool on = scene().store().GetInt("watchAndGetValue", 4) != 0;
    show(watchAndGetObject, on);
    if (on) {
        return;
    }
    // Only switching off touches the coins, which are set to height 0 relative to their anchors.
    for (const auto& coin : watchAndGetCoins) {
        if (auto* rect = coin ? coin->getComponent<engine::RectTransform>() : nullptr) {
            rect->anchoredPosition.y = 0.0F;
        }
    }
}

void Menus::prepareMiniGame(int id) {
    Sounds::play(Music::Menus);
    // Everything is hidden before the entries for this id are shown; the other way round, the
    // hiding would take the new screen away too.
    setFalse();
    setFalse3D();
    show(waitingToPlayMenu, true);
    showEntry(waitingToPlayMenus, id, true);
    showEntry(game3dUI, id, true);
    showEntry(game3dObjects, id, true);
    showMenuButtons(true, false, true);
    CrossManager::Instance().ShowPromo();
}

void Menus::startMiniGame(int id) {
    Sounds::play(Music::Play);
    // The 3D objects are not cleared here, so those shown by prepareMiniGame stay visible during
    // play.
    setFalse();
    show(playingMenu, true);
    showEntry(playingMenus, id, true);
    showMenuButtons(false, false, false);
    show(skipLevelButton, scene().store().GetInt("skipLevel", 0) != 0);
    CrossManager::Instance().HidePromo();
}

void Menus::continueMiniGame() {
    trigger("continue");
}

// A skipped level counts towards the reward features as a win does; the small chest room it may
// complete is not shown.
void Menus::skipLevel() {
    if (rewards.smallChestWinFill) {
        // The result is ignored, unlike in miniGameCompletedAnim, where true means that a chest
        // room replaces the win screen.
        rewards.smallChestWinFill(true);
    }
    countRewardLevel();
}

// Shared by wins and skipped levels, so both advance the one-time offer and the box alike.
void Menus::countRewardLevel() {
    if (rewards.oneTimeOfferWinFill) {
        rewards.oneTimeOfferWinFill();
    }
    if (rewards.boxWinFill) {
        rewards.boxWinFill();
    }
}

void Menus::skipLevelVideo() {
    showVideo(&QuilloAds::rewardSkipLevelVideo);
}

// A video button: the purpose first, so the payout reaches the feature that asked.
void Menus::showVideo(void (QuilloAds::*purpose)()) {
    auto& ads = QuilloAds::Instance();
    (ads.*purpose)();
    // Must follow the purpose call above.
    ads.ShowRewardedAd();
}

void Menus::miniGameCompleted(int id) {
    Sounds::play(Sound::Win);
    setFalse();
    showEntry(miniGameCompletedMenus, id, true);
    // The win screen comes later and perhaps only after a chest room, so the id is kept for
    // continueChestMenu to restore the right scene.
    currentMiniGameSaved = id;
    invoke("miniGameCompletedAnim", MiniGameRegistry::Instance().entry(id).winScreenDelay);
}

// A chest room due on this win stands in for the win screen; the small chest is counted only when
// the key room does not open.
void Menus::miniGameCompletedAnim() {
    const int keys = scene().store().GetInt("keys", 0);
    showVideoBox(false);
    auto& loop = MiniGamesManager::Instance();
    // Three keys and a set openChestMenu hook open the key room, and the short circuit then leaves
    // the small chest uncounted. With two keys, or without that hook, the small chest hook is
    // asked and its true result opens the other room.
    if (keys >= 3 && rewards.openChestMenu) {
        rewards.openChestMenu();
        loop.winScreenShown();
        setFalse3D();
    } else if (rewards.smallChestWinFill && rewards.smallChestWinFill(false)) {
        loop.winScreenShown();
        setFalse3D();
    } else {
        showWinScreen();
        showMenuButtons(true, false, true);
    }
    // Runs on all three paths, so the level counts towards the rewards even when a chest room
    // covers the win screen.
    CrossManager::Instance().HidePromo();
    countRewardLevel();
}

// Used for a direct win and on the return from a chest room; in the second case winScreenShown has
// already been called when the room opened.
void Menus::showWinScreen() {
    show(miniGameCompletedMenu, true);
    trigger("miniGameCompleted");
    MiniGamesManager::Instance().winScreenShown();
}

// A chest room was closed: the win screen it stood in for comes up, the jackpot button stays as the
// playing screen left it.
void Menus::continueChestMenu() {
    closeKeysMenus();
    showWinScreen();
    show(shopButton, true);
    show(gameButton, false);
    // Opening the chest room hid the 3D parts, so the camera view and the objects of the saved
    // mini-game are brought back together.
    CameraChangeView::Instance().changeMiniGameSaved(currentMiniGameSaved);
    showEntry(game3dUI, currentMiniGameSaved, true);
    showEntry(game3dObjects, currentMiniGameSaved, true);
}

void Menus::miniGameFailed(int id) {
    Sounds::play(Sound::Loss);
    setFalse();
    showEntry(miniGameFailedMenus, id, true);
    CrossManager::Instance().ShowPromo();
    auto& loop = MiniGamesManager::Instance();
    const MiniGameEntry& entry = MiniGameRegistry::Instance().entry(id);
    // One of three reasons is enough to go straight to the failed screen: no video available, the
    // loop's video flag set, or a mini-game without a second chance.
    if (!loop.videoAvailable || loop.video || !entry.secondChance) {
        invoke("miniGameFailedAnim", 1.0F);
        return;
    }
    loop.updateVideoAvailable();
    // Takes back the failed entry and, below, the promotion shown above. Both return in
    // miniGameFailedDidntChooseSecondChance if the offer lapses.
    showEntry(miniGameFailedMenus, id, false);
    currentMiniGameSaved = id;
    invoke("secondChanceAnim", entry.secondChanceDelay);
    CrossManager::Instance().HidePromo();
}

void Menus::miniGameFailedAnim() {
    show(miniGameFailedMenu, true);
    trigger("miniGameFailed");
    showMenuButtons(true, false, true);
}

void Menus::secondChanceAnim() {
    show(miniGameFailedMenu, true);
    secondChanceTimer = 0.0F;
    secondChanceActive = true;
    // The refusal button starts hidden and appears only after noThanksTime, so the flag is reset
    // for each new offer.
    noThanksActive = false;
    show(secondChanceMenu, true);
    if (secondChanceFill) {
        secondChanceFill->setFillAmount(1.0F);
    }
    show(noThanksButton, false);
}

void Menus::runSecondChanceCountdown(float dt) {
    secondChanceTimer += dt;
    if (secondChanceFill) {
        // The bar empties as time passes: at half of secondChanceTime it stands at 0.5.
        secondChanceFill->setFillAmount(
            engine::Mathf::lerp(1.0F, 0.0F, secondChanceTimer / secondChanceTime));
    }
    if (secondChanceTimer >= secondChanceTime) {
        // This resets the timer to 0, so with a positive noThanksTime the test below fails on the
        // same tick and the button does not pop up on a closed menu.
        miniGameFailedDidntChooseSecondChance();
    }
    if (secondChanceTimer >= noThanksTime && !noThanksActive) {
        show(noThanksButton, true);
        noThanksActive = true;
    }
}

// Ends the offer, both when the countdown runs out and when an unpaid video comes back too late,
// and shows the failed entry that miniGameFailed had hidden.
void Menus::miniGameFailedDidntChooseSecondChance() {
    showEntry(miniGameFailedMenus, currentMiniGameSaved, true);
    secondChanceActive = false;
    secondChanceTimer = 0.0F;
    show(secondChanceMenu, false);
    trigger("miniGameFailed");
    showMenuButtons(true, false, true);
    CrossManager::Instance().ShowPromo();
}

void Menus::secondChanceClickVideo() {
    secondChanceVideoShown = true;
    secondChanceVideoAt = scene().clock().time();
    // Has to be read before the timer is cleared below, as secondChanceVideoNotPaid continues from
    // it.
    secondChanceOfferSeconds = secondChanceTimer;
    secondChanceActive = false;
    secondChanceTimer = 0.0F;
    showVideo(&QuilloAds::rewardSecondChanceVideo);
}

void Menus::secondChanceVideoNotPaid() {
    // Without a second-chance video pending there is no offer to resume, so the call does nothing.
    if (!secondChanceVideoShown) {
        return;
    }
    secondChanceVideoShown = false;
    // Time since the click counts against the offer: 2 seconds used before it and 1.5 seconds
    // since resume the countdown at 3.5. If the sum reaches secondChanceTime, the offer is over.
    const auto elapsed =
        secondChanceOfferSeconds + static_cast<float>(scene().clock().time() - secondChanceVideoAt);
    if (elapsed >= secondChanceTime) {
        miniGameFailedDidntChooseSecondChance();
        return;
    }
    secondChanceTimer = elapsed;
    secondChanceActive = true;
}

void Menus::secondChanceReward() {
    // With the flag cleared, a later secondChanceVideoNotPaid cannot reopen an offer that was paid
    // out.
    secondChanceVideoShown = false;
    show(secondChanceMenu, false);
    MiniGamesManager::Instance().secondChanceMiniGame();
}

void Menus::goToShop() {
    Sounds::play(Music::Shop);
    show(kidRoomObject, true);
    inShop = true;
    CameraChangeView::Instance().goToShop();
    if (changeSkybox) {
        changeSkybox();
    }
    showAll(shopMenu, true);
    showAll(gameMenu, false);
    showMenuButtons(false, true, false);
    // Hides the 3D parts of every mini-game; goToGame shows those of the current one again.
    setFalse3D();
    QuilloAnalytics::Instance().LogAttributionEvent(GameConfig::Instance().settings.tokens.shopOpened);
    CrossManager::Instance().HidePromo();
}

void Menus::goToShopTutorial() {
    goToShop();
    if (openKidRoomShop) {
        openKidRoomShop();
    }
    show(shopTutorialMenu, false);
    // Records the tutorial as done in the store, so the mark outlasts this scene.
    scene().store().SetInt("shopTutorial", 1);
}

void Menus::goToGame() {
    Sounds::play(Music::Menus);
    show(kidRoomObject, false);
    inShop = false;
    auto& camera = CameraChangeView::Instance();
    camera.changeMiniGame();
    camera.leaveShop();
    showAll(shopMenu, false);
    showAll(gameMenu, true);
    showMenuButtons(true, false, true);
    // Asks the loop for the current mini-game, since currentMiniGameSaved holds the one last won
    // or offered a second chance.
    const int id = MiniGamesManager::Instance().currentMiniGame;
    showEntry(game3dUI, id, true);
    showEntry(game3dObjects, id, true);
    CrossManager::Instance().ShowPromo();
}

void Menus::openJackpot() {
    show(jackpotMenu, true);
    trigger("jackpotAnim");
    if (rewards.jackpotOpened) {
        // The hook receives true here and false in closeJackpot, so the feature learns of both
        // ends of the visit.
        rewards.jackpotOpened(true);
    }
    auto& analytics = QuilloAnalytics::Instance();
    analytics.LogAttributionEvent(GameConfig::Instance().settings.tokens.jackpotOpened);
    analytics.LogEvent("jackpot_button_pressed");
}

void Menus::closeJackpot() {
    show(jackpotMenu, false);
    if (rewards.jackpotOpened) {
        rewards.jackpotOpened(false);
    }
}

void Menus::jackpotVideo() {
    showVideo(&QuilloAds::rewardJackpotVideo);
}

void Menus::watchAndGetVideo() {
    showVideo(&QuilloAds::rewardWatchAndGetVideo);
}

void Menus::watchAndGetAnim() {
    // The menu is made visible and its trigger fired before the reward hook runs.
    showWatchAndGetMenu();
    if (rewards.watchAndGet) {
        rewards.watchAndGet();
    }
}

void Menus::watchAndGetJackpotAnim() {
    showWatchAndGetMenu();
    if (rewards.watchAndGetJackpot) {
        rewards.watchAndGetJackpot();
    }
}

void Menus::showWatchAndGetMenu() {
    show(watchAndGetMenu, true);
    trigger("watchAndGet");
}

void Menus::watchAndGetClose() {
    show(watchAndGetMenu, false);
    MiniGamesManager::Instance().continueGame();
    invoke("setBackpackFalse", 0.0F);
}

void Menus::oneTimeOfferVideo() {
    showVideo(&QuilloAds::rewardOneTimeOfferVideo);
}

void Menus::chestVideo() {
    showVideo(&QuilloAds::rewardChestVideo);
}

void Menus::smallChestVideo() {
    showVideo(&QuilloAds::rewardSmallChestVideo);
}

// Starts the extra-keys offer from a known state, with the refusal button and the next button both
// hidden.
void Menus::keysFinished() {
    keysTimer = 0.0F;
    keysVideoActive = true;
    noThanksKeysActive = false;
    show(noThanksKeyButton, false);
    show(extraKeysMenu, true);
    show(extraKeysNext, false);
}

void Menus::runKeysCountdown(float dt) {
    keysTimer += dt;
    // Time only brings up the refusal button here; unlike the second chance, this offer does not
    // close by itself. The flag keeps the button from being shown again on each tick.
    if (keysTimer >= noThanksKeysTime && !noThanksKeysActive) {
        show(noThanksKeyButton, true);
        noThanksKeysActive = true;
    }
}

// Swaps the offer for the next button, whereas closeKeysMenus hides both.
void Menus::keysFinishedAll() {
    show(extraKeysMenu, false);
    show(extraKeysNext, true);
}

void Menus::closeKeysMenus() {
    show(extraKeysMenu, false);
    show(extraKeysNext, false);
}

void Menus::newRoomUnlockedAnim() {
    show(conffettisNewRoom, true);
    show(newRoomUnlockedMenu, true);
    trigger("newRoomUnlocked");
}

void Menus::closeNewRoomUnlocked() {
    show(newRoomUnlockedMenu, false);
}

void Menus::examFailed() {
    trigger("examFailed");
}

void Menus::examPassed() {
    trigger("examPassed");
}

void Menus::nextLevel() {
    // By name, as a scene button would: the flow does not know the mini-games.
    if (engine::GameObject* exam = scene().find("ExamManager")) {
        // A scene without this object leaves the call without effect.
        exam->sendMessage("changeLevel");
    }
}

void Menus::showMediationDebugger() {
    QuilloAds::Instance().ShowAdDebugger();
}

void Menus::doYouLikeTheGame() {
    show(doYouLikeTheGameMenu, true);
}

// A yes leads to the review question, whose own yes opens the store page; a no at either step just
// closes the menu.
void Menus::likeYes() {
    show(doYouLikeTheGameMenu, false);
    show(androidReviewMenu, true);
}

void Menus::likeNo() {
    show(doYouLikeTheGameMenu, false);
}

void Menus::rateYes() {
    show(androidReviewMenu, false);
    scene().system<engine::ServiceHost>().openUrl(GameConfig::Instance().settings.storeUrl);
}

void Menus::rateNo() {
    show(androidReviewMenu, false);
}

void Menus::openNoInternetMenu() {
    show(noInternetMenu, true);
}

void Menus::closeNoInternetMenu() {
    show(noInternetMenu, false);
}

} // namespace game
