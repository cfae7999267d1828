#include "game/bot/Bot.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "game/bot/MiniGameBot.h"
#include "game/flow/Menus.h"
#include "game/flow/MiniGameRegistry.h"
#include "game/flow/MiniGamesManager.h"
#include "game/kidroom/KidRoomManager.h"
#include "game/rewards/BoxManager.h"

#include <algorithm>

namespace game {

namespace {
constexpr int startTapCooldownFrames = 3;
constexpr int buttonCooldownFrames = 20;

// The screens that offer or pay a reward, by the name a balance report gives the reward.
struct RewardScreen {
    const char* screen;
    const char* feature;
};
constexpr RewardScreen rewardScreens[] = {
    {"ChestMenu", "chest room"},     {"SmallChestMenu", "small chest"},
    {"WatchAndGetMenu", "backpack"}, {"OneTimeOfferMenu", "one-time offer"},
    {"JackpotMenu", "jackpot"},      {"SecondChanceMenu", "second chance"},
};

int ownedCount(const std::vector<int>& owned) {
    return static_cast<int>(std::count_if(owned.begin(), owned.end(), [](int flag) { return flag != 0; }));
}

int objectsOwned() {
    const KidRoomManager& room = KidRoomManager::Instance();
    return ownedCount(room.kidStuffUnlocked) + ownedCount(room.kidStuffUnlocked2);
}
} // namespace

Bot::Bot(engine::Scene& scene) : scene_(scene), finger_(scene) {}

Bot::~Bot() = default;

const char* Bot::toString(Outcome outcome) {
    switch (outcome) {
    case Outcome::Won:
        return "won";
    case Outcome::Lost:
        return "lost";
    case Outcome::Skipped:
        return "skipped";
    }
    return "won";
}

std::optional<Bot::Level> Bot::takeFinishedLevel() {
    auto level = finished_;
    finished_.reset();
    return level;
}

bool Bot::tapButton(const char* name) {
    engine::GameObject* button = scene_.find(name);
    if (button == nullptr) {
        return false;
    }
    const std::optional<engine::Vector2> at = screenPointOf(*button);
    if (!at) {
        return false;
    }
    finger_.tap(*at);
    cooldownFrames_ = buttonCooldownFrames;
    return true;
}

// An interface button's middle, or where the camera shows a 3D button's collider (a chest).
std::optional<engine::Vector2> Bot::screenPointOf(const engine::GameObject& button) {
    if (const auto* rect = button.getComponent<engine::RectTransform>()) {
        return rect->screenRect().center();
    }
    const auto* collider = button.getComponent<engine::Collider>();
    const engine::Camera* camera = engine::Camera::main(scene_);
    if (collider == nullptr || camera == nullptr) {
        return std::nullopt;
    }
    const engine::Vector3 at =
        camera->worldToScreenPoint(button.transform().transformPoint(collider->center()));
    return engine::Vector2{at.x, at.y};
}

void Bot::finish(Outcome outcome) {
    const float levelCoins = outcome == Outcome::Won ? MiniGamesManager::Instance().coinsWon : 0.0F;
    finished_ = Level{.number = levelNumber_,
                      .miniGame = levelMiniGame_,
                      .outcome = outcome,
                      .coins = scene_.store().GetFloat("coins0", 0.0F),
                      .seconds = levelSeconds_,
                      .levelCoins = levelCoins,
                      .objectsOwned = objectsOwned(),
                      .rewards = std::move(levelRewards_)};
    levelRewards_.clear();
    levelSeconds_ = 0.0;
    phase_ = Phase::Waiting;
}

void Bot::step() {
    levelSeconds_ += scene_.clock().unscaledDeltaTime();
    finger_.frame();
    if (cooldownFrames_ > 0) {
        --cooldownFrames_;
        return;
    }
    if (answerConsent()) {
        return;
    }
    if (phase_ == Phase::Won || phase_ == Phase::Lost) {
        noteRewardScreens();
    }
    switch (phase_) {
    case Phase::Waiting:
        startLevel();
        break;
    case Phase::Playing:
        playLevel();
        break;
    case Phase::Won:
        leaveWinScreen();
        break;
    case Phase::Lost:
        leaveLossScreen();
        break;
    }
}

// The consent menu stands in front of the game until the player agrees: the switch on, then confirm.
bool Bot::answerConsent() {
    if (scene_.find("ConsentMenu") == nullptr) {
        return false;
    }
    tapButton(scene_.find("ConsentOn") != nullptr ? "ConsentConfirm" : "ConsentToggle");
    return true;
}

void Bot::startLevel() {
    auto& loop = MiniGamesManager::Instance();
    const auto& menus = Menus::Instance();
    if (!loop.waitingToPlayMiniGame() || !menus.loadingIsOver || menus.inShop) {
        return;
    }
    levelNumber_ = loop.currentLevel + 1;
    levelMiniGame_ = loop.currentMiniGame;
    const MiniGameEntry& entry = MiniGameRegistry::Instance().entry(levelMiniGame_);
    player_ = entry.makeBot ? entry.makeBot(scene_) : nullptr;
    // The middle of the screen is free of buttons on the waiting screen.
    const engine::Screen& screen = scene_.screen();
    finger_.tap({static_cast<float>(screen.width) * 0.5F, static_cast<float>(screen.height) * 0.45F});
    cooldownFrames_ = startTapCooldownFrames;
    phase_ = Phase::Playing;
}

void Bot::playLevel() {
    const auto& loop = MiniGamesManager::Instance();
    if (loop.playingMiniGame()) {
        if (player_) {
            player_->play(finger_);
        }
        return;
    }
    finger_.release();
    if (loop.currentLevel + 1 > levelNumber_) {
        phase_ = Phase::Won;
    } else if (loop.finishedMiniGame()) {
        phase_ = Phase::Lost;
    }
}

void Bot::noteReward(const char* feature) {
    if (std::find(levelRewards_.begin(), levelRewards_.end(), feature) == levelRewards_.end()) {
        levelRewards_.emplace_back(feature);
    }
}

void Bot::noteRewardScreens() {
    for (const RewardScreen& reward : rewardScreens) {
        if (scene_.find(reward.screen) != nullptr) {
            noteReward(reward.feature);
        }
    }
    // A full backpack offers its video a moment after the win screen shows, often after the bot has left;
    // before that screen the fill still reads as the last win left it.
    const bool winShown = MiniGamesManager::Instance().phase() == MiniGamesManager::Phase::WinShown;
    if (winShown && BoxManager::Instance().currentPercentage >= 100.0F) {
        noteReward("backpack");
    }
}

// A popup over the end screen (the rate prompt, a reward) is answered first, as a player would: the
// offers are declined, a chest room's keys are spent on the first closed chest and the room is left.
bool Bot::dismissPopup() {
    for (const char* name :
         {"LikeNoButton", "RateNoButton", "NoInternetOkButton", "OfferCloseButton", "BackpackCollectButton",
          "NoThanksKeysButton", "ChestRoomContinueButton", "SmallChestContinueButton", "ChestButton"}) {
        if (tapButton(name)) {
            return true;
        }
    }
    return false;
}

// The level counts as left once the next one waits for its tap; until then the button is tapped again.
void Bot::leaveWinScreen() {
    const auto& loop = MiniGamesManager::Instance();
    if (loop.waitingToPlayMiniGame()) {
        finish(Outcome::Won);
    } else if (loop.finishedMiniGame() && !dismissPopup()) {
        tapButton("ContinueButton");
    }
}

void Bot::leaveLossScreen() {
    const auto& loop = MiniGamesManager::Instance();
    if (loop.waitingToPlayMiniGame()) {
        finish(Outcome::Lost);
    } else if (Menus::Instance().secondChanceActive) {
        tapButton("NoThanksButton");
    } else if (loop.finishedMiniGame() && !dismissPopup()) {
        tapButton("RetryButton");
    }
}

} // namespace game
