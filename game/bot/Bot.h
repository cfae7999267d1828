#pragma once

#include "engine/math/Vector2.h"
#include "game/bot/BotFinger.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace game {

class MiniGameBot;

// Plays the game like a player: it looks at the screen's state and answers with pointer input only
// (taps on buttons, a tap to start, and each mini-game's own moves through its registered bot
// player). Call step() before every frame.
class Bot {
public:
    enum class Outcome { Won, Lost, Skipped };
    struct Level {
        int number = 0;
        int miniGame = 0;
        Outcome outcome = Outcome::Won;
        float coins = 0.0F;      // the balance once the level was left
        double seconds = 0.0;    // simulated, from the end of the level before to the end of this one
        float levelCoins = 0.0F; // what the level itself paid; the rest came from reward screens
        int objectsOwned = 0;    // kid-room decorations owned once the level was left
        std::vector<std::string> rewards; // the reward screens met on the way out, in order
    };

    explicit Bot(engine::Scene& scene);
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    void step();
    // The level that ended since the last call, if any.
    std::optional<Level> takeFinishedLevel();
    // Simulated seconds the current level has been running.
    double levelSeconds() const { return levelSeconds_; }

    static const char* toString(Outcome outcome);

private:
    enum class Phase { Waiting, Playing, Won, Lost };

    bool answerConsent();
    void startLevel();
    void playLevel();
    void leaveWinScreen();
    void leaveLossScreen();
    bool tapButton(const char* name);
    std::optional<engine::Vector2> screenPointOf(const engine::GameObject& button);
    bool dismissPopup();
    void finish(Outcome outcome);
    void noteRewardScreens();
    void noteReward(const char* feature);

    engine::Scene& scene_;
    BotFinger finger_;
    std::unique_ptr<MiniGameBot> player_;
    Phase phase_ = Phase::Waiting;
    int levelNumber_ = 0;
    int levelMiniGame_ = 0;
    std::vector<std::string> levelRewards_;
    std::optional<Level> finished_;
    double levelSeconds_ = 0.0;
    int cooldownFrames_ = 0;
};

} // namespace game
