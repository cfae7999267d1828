#include "game/bot/Bot.h"

#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/Menus.h"
#include "game/flow/MiniGameId.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/railvex/RailvexManager.h"

namespace game {

namespace {
constexpr int tapFrames = 2;
constexpr int buttonCooldownFrames = 20;
constexpr float railvexLever = 0.55F; // fast enough, never hot enough to overheat
} // namespace

const char* Bot::toString(Outcome outcome) {
    switch (outcome) {
    case Outcome::Won: return "won";
    case Outcome::Lost: return "lost";
    case Outcome::Skipped: return "skipped";
    }
    return "won";
}

std::optional<Bot::Level> Bot::takeFinishedLevel() {
    auto level = finished_;
    finished_.reset();
    return level;
}

void Bot::tap(engine::Vector2 at) {
    releaseIfHeld();
    scene_.input().movePointer(at);
    scene_.input().pressPointer(at);
    framesUntilRelease_ = tapFrames;
    finger_ = at;
}

void Bot::releaseIfHeld() {
    if (holding_ || framesUntilRelease_ >= 0) {
        scene_.input().releasePointer(finger_);
    }
    holding_ = false;
    framesUntilRelease_ = -1;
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
    tap(rect->screenRect().center());
    cooldownFrames_ = buttonCooldownFrames;
    return true;
}

void Bot::finish(Outcome outcome) {
    finished_ = Level{levelNumber_, levelMiniGame_, outcome, scene_.store().GetFloat("coins0", 0.0F)};
    levelSeconds_ = 0.0;
    phase_ = Phase::Waiting;
}

void Bot::step() {
    levelSeconds_ += scene_.clock().unscaledDeltaTime();
    if (framesUntilRelease_ > 0 && --framesUntilRelease_ == 0) {
        releaseIfHeld();
    }
    if (cooldownFrames_ > 0) {
        --cooldownFrames_;
        return;
    }
    switch (phase_) {
    case Phase::Waiting: startLevel(); break;
    case Phase::Playing: playRailvex(); break;
    case Phase::Won: leaveWinScreen(); break;
    case Phase::Lost: leaveLossScreen(); break;
    }
}

void Bot::startLevel() {
    auto& loop = MiniGamesManager::Instance();
    const auto& menus = Menus::Instance();
    if (!loop.waitingToPlayMiniGame || !menus.loadingIsOver || menus.inShop) {
        return;
    }
    levelNumber_ = loop.currentLevel + 1;
    levelMiniGame_ = loop.currentMiniGame;
    // The middle of the screen is free of buttons on the waiting screen.
    const engine::Screen& screen = scene_.screen();
    tap({static_cast<float>(screen.width) * 0.5F, static_cast<float>(screen.height) * 0.45F});
    cooldownFrames_ = tapFrames + 1;
    phase_ = Phase::Playing;
}

void Bot::holdLever(float target) {
    const auto& manager = RailvexManager::Instance();
    const engine::Screen& screen = scene_.screen();
    const float fifth = static_cast<float>(screen.height / 5);
    if (!holding_) {
        finger_ = {static_cast<float>(screen.width) * 0.5F, static_cast<float>(screen.height) * 0.3F};
        scene_.input().movePointer(finger_);
        scene_.input().pressPointer(finger_);
        holding_ = true;
        return;
    }
    const float wanted = (target - manager.force) * fifth;
    if (wanted > 1.0F || wanted < -1.0F) {
        finger_.y += wanted;
        if (finger_.y < 0.0F || finger_.y > static_cast<float>(screen.height)) {
            releaseIfHeld(); // out of room: lift the finger and press again lower down
            return;
        }
        scene_.input().movePointer(finger_);
    }
}

void Bot::playRailvex() {
    auto& loop = MiniGamesManager::Instance();
    if (loop.playingMiniGame) {
        holdLever(railvexLever);
        return;
    }
    releaseIfHeld();
    if (loop.currentLevel + 1 > levelNumber_) {
        phase_ = Phase::Won;
    } else if (loop.finishedMiniGame) {
        phase_ = Phase::Lost;
    }
}

// A popup over the end screen (the rate prompt) is answered first, as a player would.
bool Bot::dismissPopup() {
    return tapButton("LikeNoButton") || tapButton("RateNoButton") || tapButton("NoInternetOkButton");
}

// The level counts as left once the next one waits for its tap; until then the button is tapped again.
void Bot::leaveWinScreen() {
    const auto& loop = MiniGamesManager::Instance();
    if (loop.waitingToPlayMiniGame) {
        finish(Outcome::Won);
    } else if (loop.finishedMiniGame && !dismissPopup()) {
        tapButton("ContinueButton");
    }
}

void Bot::leaveLossScreen() {
    const auto& loop = MiniGamesManager::Instance();
    if (loop.waitingToPlayMiniGame) {
        finish(Outcome::Lost);
    } else if (Menus::Instance().secondChanceActive) {
        tapButton("NoThanksButton");
    } else if (loop.finishedMiniGame && !dismissPopup()) {
        tapButton("RetryButton");
    }
}

} // namespace game
