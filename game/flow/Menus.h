#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/flow/RewardHooks.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
} // namespace engine

namespace game {

class QuilloAds;

// Switches the screens around the level loop: loading, waiting, playing, win, loss and the
// second-chance offer, the shop and the popups. It owns no game rules.
class Menus : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using ObjectList = std::vector<ObjectRef>;

    Menus();
    static Menus& Instance();

    void awake() override;
    void fixedUpdate() override;

    // Level loop.
    void prepareMiniGame(int id);
    void startMiniGame(int id);
    void miniGameCompleted(int id);
    void miniGameFailed(int id);
    void continueMiniGame();
    void skipLevel();
    void doYouLikeTheGame();
    void miniGameCompletedAnim();
    void miniGameFailedAnim();
    void secondChanceAnim();
    void startAnim();
    void showPromo();

    // Second chance.
    void secondChanceClickVideo();
    void miniGameFailedDidntChooseSecondChance();
    void secondChanceReward();
    // The second-chance video ended without paying: the offer's countdown goes on where the time
    // stands, or the loss screen comes when it is up.
    void secondChanceVideoNotPaid();
    void skipLevelVideo();

    // Shop.
    void goToShop();
    void goToShopTutorial();
    void goToGame();

    // Popups of the reward features.
    void openJackpot();
    void closeJackpot();
    void jackpotVideo();
    void watchAndGetVideo();
    void watchAndGetAnim();
    void watchAndGetJackpotAnim();
    void watchAndGetClose();
    void oneTimeOfferVideo();
    void chestVideo();
    void smallChestVideo();
    void continueChestMenu();
    void keysFinished();
    void keysFinishedAll();
    void closeKeysMenus();
    void newRoomUnlockedAnim();
    void closeNewRoomUnlocked();

    // Exam screens of the exam mini-game.
    void examFailed();
    void examPassed();
    // The exam's next-level control: the exam manager sets up its current level again.
    void nextLevel();

    // The hidden debug control.
    void showMediationDebugger();

    // Rate prompt and notices.
    void likeYes();
    void likeNo();
    void rateYes();
    void rateNo();
    void openNoInternetMenu();
    void closeNoInternetMenu();

    // Feature switches read from the store.
    void updateJackpot();
    void updateKeys();
    void updateTrainHearts();
    void updateWatchAndGet();
    // A feature switch arrived in the store: the screen it belongs to follows.
    void switchStored(std::string_view storeKey);

    void setFalse();
    void setFalse3D();
    void setMiniGameCompletedFalse();
    void setBackpackFalse();
    void showVideoBox(bool showIt);
    void trigger(const char* name);

    engine::Ref<engine::Animator> animator;
    ObjectRef loadingMenu;
    ObjectRef waitingToPlayMenu;
    ObjectList waitingToPlayMenus;
    ObjectRef playingMenu;
    ObjectList playingMenus;
    ObjectRef miniGameCompletedMenu;
    ObjectList miniGameCompletedMenus;
    ObjectRef miniGameFailedMenu;
    ObjectList miniGameFailedMenus;
    ObjectList game3dUI;
    ObjectList game3dObjects;
    ObjectRef secondChanceMenu;
    engine::Ref<engine::Image> secondChanceFill;
    ObjectRef noThanksButton;
    ObjectRef shopButton;
    ObjectRef gameButton;
    ObjectRef jackpotButton;
    ObjectRef jackpotButtonParent;
    ObjectList shopMenu;
    ObjectList gameMenu;
    ObjectRef kidRoomObject;
    ObjectRef shopTutorialMenu;
    ObjectRef watchAndGetObject;
    ObjectList watchAndGetCoins;
    ObjectRef watchAndGetMenu;
    ObjectList videoBoxObjects;
    ObjectList notVideoBoxObjects;
    ObjectRef keysObj;
    ObjectRef trainHeartsObj;
    ObjectRef extraKeysMenu;
    ObjectRef noThanksKeyButton;
    ObjectRef extraKeysNext;
    ObjectRef jackpotMenu;
    ObjectRef newRoomUnlockedMenu;
    ObjectRef conffettisNewRoom;
    ObjectRef doYouLikeTheGameMenu;
    ObjectRef androidReviewMenu;
    ObjectRef noInternetMenu;
    ObjectRef skipLevelButton;
    ObjectRef skipLevelVideoImage;

    bool secondChanceActive = false;
    float secondChanceTimer = 0.0F;
    float secondChanceTime = 5.0F;
    bool secondChanceVideoShown = false;
    double secondChanceVideoAt = 0.0;      // game time the video was asked for
    float secondChanceOfferSeconds = 0.0F; // the offer's time when the video was asked for
    float noThanksTime = 2.0F;
    bool noThanksActive = false;
    int currentMiniGameSaved = 0;
    bool keysVideoActive = false;
    bool noThanksKeysActive = false;
    float keysTimer = 0.0F;
    float noThanksKeysTime = 1.5F;
    bool inShop = false;
    // Where the shop screen reaches the kid room, wired by the scene builder: the screen's colour is
    // drawn when it opens, and the shop tutorial opens the current room's panel.
    std::function<void()> changeSkybox;
    std::function<void()> openKidRoomShop;
    RewardHooks rewards;
    bool waitingToStart = false;
    bool loadingIsOver = false;

private:
    void showMenuButtons(bool shop, bool game, bool jackpot);
    void finishLoading();
    void runSecondChanceCountdown(float dt);
    void runKeysCountdown(float dt);
    void showWinScreen();
    void countRewardLevel();
    void showWatchAndGetMenu();
    static void showVideo(void (QuilloAds::*purpose)());
};

} // namespace game
