/*
 * Runs the level loop: picks the mini-game for the current level, waits for the first tap, and
 * reacts to the win, loss, skip or second chance that follows. The phase decides which of these
 * calls take effect, and each step drives the mini-game's manager, the screens, the camera and
 * analytics. Level, rotation position and order live in the settings store, so progress outlasts
 * the scene. A win or skip moves the level and the rotation on; a loss leaves both where they are.
 */
#include "game/flow/MiniGamesManager.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/common/SceneInstance.h"
#include "game/common/Sounds.h"
#include "game/flow/CameraChangeView.h"
#include "game/flow/CoinManager.h"
#include "game/flow/Menus.h"
#include "game/flow/MenusAnimator.h"
#include "game/flow/MiniGame.h"
#include "game/flow/MiniGameRegistry.h"
#include "game/services/GameConfig.h"
#include "game/services/QuilloAds.h"
#include "game/services/QuilloAnalytics.h"

#include <algorithm>

namespace game {

namespace {
std::string key(const char* prefix, int number) {
    std::string name(prefix);
    name += std::to_string(number);
    return name;
}
} // namespace

MiniGamesManager::MiniGamesManager() {
    defineOperation("prepareMiniGame", &MiniGamesManager::prepareMiniGame);
}

MiniGamesManager& MiniGamesManager::Instance() {
    return sceneInstance<MiniGamesManager>("MiniGamesManager");
}

// The saved status must be loaded before the delayed call, because prepareMiniGame picks its
// mini-game from the level and the order read here.
void MiniGamesManager::awake() {
    getSavedStatus();
    invoke("prepareMiniGame", 1.0F);
    scene().store().SetInt("watchAndGetVideoSeen", 0);
}

// Levels count from 0 in the store and from 1 on screen and in the log. An out-of-range level is
// clamped in memory only; the store keeps the old value until the next level is finished.
void MiniGamesManager::getSavedStatus() {
    auto& store = scene().store();
    currentLevel = store.GetInt("currentLevel", 0);
    if (currentLevel < 0 || currentLevel > maxLevel) {
        const int stored = currentLevel;
        currentLevel = std::clamp(currentLevel, 0, maxLevel);
        engine::Log::line("currentLevel " + std::to_string(stored) + " is out of range; playing level " +
                          std::to_string(currentLevel + 1));
    }
    for (int i = 0; i < miniGameCount; ++i) {
        miniGamePlayed[static_cast<std::size_t>(i)] = store.GetInt(key("miniGamePlayed", i), 0);
    }
    totalMiniGames = store.GetInt("totalMiniGames", miniGameCount);
    reloadOrder();
}

// A position with no stored entry falls back to its own index, so an untouched store gives the
// order 0, 1, 2 and so on.
void MiniGamesManager::reloadOrder() {
    auto& store = scene().store();
    for (int i = 0; i < maxOrderLength; ++i) {
        miniGameNewOrder[static_cast<std::size_t>(i)] = store.GetInt(key("newOrder", i), i);
    }
}

// Each character is the mini-game id for its position: "3012" plays 3 first, then 0, 1 and 2, and
// sets the rotation length to 4. A text of unsuitable length changes nothing in the store. Entries
// past the new length remain stored but are not reached, since the rotation wraps at
// totalMiniGames.
void MiniGamesManager::newOrderGA(const std::string& orderString) {
    const auto n = static_cast<int>(orderString.size());
    if (n >= 4 && n <= maxOrderLength) {
        auto& store = scene().store();
        for (int i = 0; i < n; ++i) {
            const char c = orderString[static_cast<std::size_t>(i)];
            if (c < '0' || c > '9') {
                continue; // a character that is no digit keeps that position's entry
            }
            const int digit = c - '0';
            engine::Log::line("RESULT " + std::to_string(i) + " result " + std::to_string(digit));
            store.SetInt(key("newOrder", i), digit);
        }
        totalMiniGames = n;
        store.SetInt("totalMiniGames", n);
    }
    reloadOrder();
}

// Returns the mini-game at a rotation position, moving the stored position past slots that hold no
// playable id. A position outside the array reads as maxMiniGames and is therefore skipped like
// such a slot. With the order 0, 9, 2, 3 and stored position 1, the 9 is passed over, position 2
// is stored and 2 is returned.
int MiniGamesManager::currentMiniGameNewOrder(int whichGame) {
    auto& store = scene().store();
    const auto entry = [this](int position) {
        return position >= 0 && position < maxOrderLength
                   ? miniGameNewOrder[static_cast<std::size_t>(position)]
                   : maxMiniGames;
    };
    int id = entry(whichGame);
    // One pass over the rotation at most: an order of nothing but skipped slots would never end.
    for (int searched = 0; id >= maxMiniGames; ++searched) {
        if (searched >= totalMiniGames) {
            engine::Log::line("rotation has no playable mini-game; playing mini-game 0");
            return Railvex;
        }
        whichGame = store.GetInt("currentMiniGame", 0) + 1;
        if (whichGame >= totalMiniGames) {
            whichGame = 0;
        }
        store.SetInt("currentMiniGame", whichGame);
        id = entry(whichGame);
    }
    return id;
}

// Also the way back to an idle play after a win, loss or skip. currentMiniGame must be settled
// before the screens, the manager and the camera are called, as they all work from it.
void MiniGamesManager::prepareMiniGame() {
    phase_ = Phase::Waiting;
    playConfetti(false);
    for (auto& text : currentLevelText) {
        if (text) {
            text->setText("Level " + std::to_string(currentLevel + 1));
        }
    }
    auto& store = scene().store();
    int position = store.GetInt("currentMiniGame", 0);
    // The stored position can lie past the end after a shorter order has arrived.
    if (position >= totalMiniGames) {
        store.SetInt("currentMiniGame", 0);
        position = 0;
    }
    currentMiniGame = levelMiniGame(position);
    Menus::Instance().prepareMiniGame(currentMiniGame);
    if (MiniGame* manager = currentManager()) {
        manager->prepareMiniGame();
    }
    CameraChangeView::Instance().changeMiniGame();
}

// The rotation's mini-game, or the one the developer's flag asks for. One without an entry is played
// and shown as mini-game 0: the registry and the screens' lists by id fall back to it.
int MiniGamesManager::levelMiniGame(int position) {
    // A negative onlyMiniGame means no choice by flag. With a choice, the rotation is not
    // searched, so the stored position is not moved here.
    return onlyMiniGame >= 0 ? onlyMiniGame : currentMiniGameNewOrder(position);
}

MiniGame* MiniGamesManager::currentManager() const {
    return MiniGameRegistry::Instance().manager(currentMiniGame);
}

void MiniGamesManager::update() {
    pollVideoAvailable();
    checkStartTap();
}

// The ad service is asked only once per period, which differs while playing, but the markers are
// set from the last answer on every update. The reload timer advances only while no video is
// available.
void MiniGamesManager::pollVideoAvailable() {
    timerVideoAvailable += scene().clock().deltaTime();
    const float period = playingMiniGame() ? timeVideoAvailablePlaying : timeVideoAvailable;
    if (timerVideoAvailable >= period) {
        videoAvailable = QuilloAds::Instance().IsRewardedAdReady();
        timerVideoAvailable = 0.0F;
    }
    for (auto& marker : moviesNotAvailable) {
        if (marker) {
            marker->setActive(!videoAvailable);
        }
    }
    if (videoAvailable) {
        return;
    }
    // Counted in frames on purpose: one step length per frame.
    timerReloadAd += scene().clock().fixedDeltaTime();
    if (timerReloadAd >= timeReloadAd) {
        timerReloadAd = 0.0F;
        QuilloAds::Instance().LoadRewardedAd();
        engine::Log::line("video Reload");
    }
}

// A tap starts the level only when it lands outside the interface, with no interface object
// selected, the shop closed and loading over. Otherwise a press on a button would start the play
// as well.
void MiniGamesManager::checkStartTap() {
    const auto& input = scene().input();
    if (!input.pointerWentDown() || !waitingToPlayMiniGame()) {
        return;
    }
    auto& ui = scene().system<engine::UiSystem>();
    if (ui.isPointerOverUI() || ui.selectedObject() != nullptr) {
        return;
    }
    const Menus& menus = Menus::Instance();
    if (menus.inShop || !menus.loadingIsOver) {
        return;
    }
    Sounds::play(Sound::Tap);
    startMiniGame();
}

// Analytics counts levels from 1, hence the added 1; miniGameCompleted reports after the level has
// advanced and so adds nothing.
void MiniGamesManager::startMiniGame() {
    phase_ = Phase::Playing;
    if (MiniGame* manager = currentManager()) {
        manager->startMiniGame();
    }
    Menus::Instance().startMiniGame(currentMiniGame);
    QuilloAnalytics::Instance().LogLevelStartWithIndex(currentLevel + 1);
}

void MiniGamesManager::playConfetti(bool play) {
    for (auto& effect : conffettiExplosion) {
        if (effect) {
            play ? effect->play() : effect->stop();
        }
    }
}

// currentLevel stops at maxLevel, while the rotation wraps: with 9 positions, position 8 is
// followed by 0.
void MiniGamesManager::markPlayedAndAdvance() {
    auto& store = scene().store();
    // The inactive mini-games have no entry among the played ones.
    if (currentMiniGame >= 0 && currentMiniGame < miniGameCount) {
        store.SetInt(key("miniGamePlayed", currentMiniGame), 1);
        miniGamePlayed[static_cast<std::size_t>(currentMiniGame)] = 1;
    }
    currentLevel = std::min(currentLevel + 1, maxLevel);
    store.SetInt("currentLevel", currentLevel);
    const int next = store.GetInt("currentMiniGame", 0) + 1;
    store.SetInt("currentMiniGame", next < totalMiniGames ? next : 0);
}

// The amount stays in coinsWon until continueGame pays it once or rewardedVideoContinue pays it
// threefold, so the label and the payment agree.
void MiniGamesManager::drawCoinsWon() {
    coinsWon = static_cast<float>(scene().random().range(30, 80));
    std::string label("+");
    label += CoinManager::displayCoins(coinsWon);
    for (auto& text : coinsWonText) {
        if (text) {
            text->setText(label);
        }
    }
}

// Expects the level to have advanced already: currentLevel is then the number of levels finished,
// and 5 means the fifth was just won.
void MiniGamesManager::sendMilestoneEvent() const {
    const auto& tokens = GameConfig::Instance().settings.tokens;
    const std::string* token = nullptr;
    switch (currentLevel) {
    case 5:
        token = &tokens.level5;
        break;
    case 10:
        token = &tokens.level10;
        break;
    case 25:
        token = &tokens.level25;
        break;
    case 50:
        token = &tokens.level50;
        break;
    default:
        return;
    }
    QuilloAnalytics::Instance().LogAttributionEvent(*token);
}

// markPlayedAndAdvance has to run before the level checks and reports below it. The question
// whether the player likes the game therefore comes after the third level, not the fourth.
void MiniGamesManager::miniGameCompleted() {
    phase_ = Phase::Won;
    Menus::Instance().miniGameCompleted(currentMiniGame);
    playConfetti(true);
    markPlayedAndAdvance();
    if (currentLevel == 3) {
        Menus::Instance().doYouLikeTheGame();
    }
    sendMilestoneEvent();
    drawCoinsWon();
    auto& analytics = QuilloAnalytics::Instance();
    analytics.LogAttributionEvent(GameConfig::Instance().settings.tokens.levelCompleted);
    analytics.LogLevelCompletedWithIndex(currentLevel);
}

void MiniGamesManager::winScreenShown() {
    phase_ = Phase::WinShown;
}

void MiniGamesManager::miniGameFailed() {
    phase_ = Phase::Lost;
    Menus::Instance().miniGameFailed(currentMiniGame);
    QuilloAnalytics::Instance().LogLevelFailedEventWithIndex(currentLevel + 1);
}

// The phase check stands before the payment, so a call outside a finished play adds no coins.
// prepareMiniGame then sets the phase back to waiting.
void MiniGamesManager::continueGame() {
    if (!finishedMiniGame()) {
        return;
    }
    MenusAnimator::Instance().coinAnim();
    CoinManager::Instance().addCoins(coinsWon);
    prepareMiniGame();
    Menus::Instance().continueMiniGame();
}

// The purpose is chosen before the ad is shown. Nothing is paid here; the triple amount is added
// in rewardedVideoContinue.
void MiniGamesManager::rewardedVideo() {
    auto& ads = QuilloAds::Instance();
    ads.rewardTripleVideo();
    ads.ShowRewardedAd();
}

// Pays three times the drawn amount in place of the single one: 40 coins on the label become 120.
void MiniGamesManager::rewardedVideoContinue() {
    if (!finishedMiniGame()) {
        return;
    }
    MenusAnimator::Instance().coinAnim();
    CoinManager::Instance().addCoins(coinsWon * 3.0F);
    prepareMiniGame();
    Menus::Instance().continueMiniGame();
}

// The level and rotation position did not move on a loss, so preparing again brings back the same
// level.
void MiniGamesManager::retry() {
    if (finishedMiniGame()) {
        prepareMiniGame();
    }
}

// Revives the same play: level, position and currentMiniGame stay, and the manager gets
// secondChance instead of a plain prepare. The phase returns to waiting, so the player has to tap
// again to go on.
void MiniGamesManager::secondChanceMiniGame() {
    updateVideoAvailable();
    phase_ = Phase::Waiting;
    if (MiniGame* manager = currentManager()) {
        manager->secondChance();
    }
    CameraChangeView::Instance().changeMiniGame();
    Menus::Instance().prepareMiniGame(currentMiniGame);
}

void MiniGamesManager::skipLevel() {
    continueSkipLevel();
}

// Works only during a play and counts the level as played, without the completion and milestone
// events of a real win. The manager must be stopped before prepareMiniGame, which may change
// currentMiniGame and with it the manager that currentManager returns.
void MiniGamesManager::continueSkipLevel() {
    if (!playingMiniGame()) {
        return;
    }
    Menus::Instance().skipLevel();
    // The skipped play gets no report; it must not play on behind the next level.
    if (MiniGame* manager = currentManager()) {
        manager->stopMiniGame();
    }
    phase_ = Phase::Won;
    playConfetti(true);
    markPlayedAndAdvance();
    engine::Log::line("currentLevel " + std::to_string(currentLevel));
    drawCoinsWon();
    prepareMiniGame();
    Menus::Instance().continueMiniGame();
}

// Asks at once instead of waiting for the poll, and restarts the period so that the next poll is a
// full one away.
void MiniGamesManager::updateVideoAvailable() {
    videoAvailable = QuilloAds::Instance().IsRewardedAdReady();
    timerVideoAvailable = 0.0F;
}

} // namespace game
