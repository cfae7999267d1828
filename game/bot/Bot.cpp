#include "game/bot/Bot.h"

#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "game/bot/MiniGameBot.h"
#include "game/flow/Menus.h"
#include "game/flow/MiniGameRegistry.h"
#include "game/flow/MiniGamesManager.h"

namespace game {

namespace {
constexpr int startTapCooldownFrames = 3;
constexpr int buttonCooldownFrames = 20;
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
    const auto* rect = button->getComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return false;
    }
    finger_.tap(rect->screenRect().center());
    cooldownFrames_ = buttonCooldownFrames;
    return true;
}

void Bot::finish(Outcome outcome) {
    finished_ =
        Level{levelNumber_, levelMiniGame_, outcome, scene_.store().GetFloat("coins0", 0.0F), levelSeconds_};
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
