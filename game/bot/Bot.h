#pragma once

#include "engine/math/Vector2.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace game {

// Plays the game like a player: it looks at the screen's state and answers with pointer input only
// (taps on buttons, a tap to start, drags on the lever). Call step() before every frame.
class Bot {
public:
    enum class Outcome { Won, Lost, Skipped };
    struct Level {
        int number = 0;
        int miniGame = 0;
        Outcome outcome = Outcome::Won;
        float coins = 0.0F;
    };

    explicit Bot(engine::Scene& scene) : scene_(scene) {}

    void step();
    // The level that ended since the last call, if any.
    std::optional<Level> takeFinishedLevel();
    // Simulated seconds the current level has been running.
    double levelSeconds() const { return levelSeconds_; }

    static const char* toString(Outcome outcome);

private:
    enum class Phase { Waiting, Playing, Won, Lost };

    void startLevel();
    void playRailvex();
    void leaveWinScreen();
    void leaveLossScreen();
    bool tapButton(const char* name);
    bool dismissPopup();
    void tap(engine::Vector2 at);
    void releaseIfHeld();
    void finish(Outcome outcome);
    void holdLever(float target);

    engine::Scene& scene_;
    Phase phase_ = Phase::Waiting;
    int framesUntilRelease_ = -1;
    bool holding_ = false;
    engine::Vector2 finger_;
    int levelNumber_ = 0;
    int levelMiniGame_ = 0;
    std::optional<Level> finished_;
    double levelSeconds_ = 0.0;
    int cooldownFrames_ = 0;
};

} // namespace game
