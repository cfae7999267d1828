#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/flow/MiniGameId.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
class Text;
} // namespace engine

namespace game {

class MiniGame;

// Owner of the level loop: the level counter and the rotation position in the store, the prepare of
// the current mini-game, the start tap, the end reports, the coins of a win, and the video-paid level
// skip, second chance and tripled reward. The mini-games are those of MiniGameRegistry.
class MiniGamesManager : public engine::Component {
public:
    static constexpr int maxOrderLength = 20;
    // A level counter never reaches the integer limit: the level shown and reported is one more.
    static constexpr int maxLevel = 1'000'000'000;

    // Where the level loop stands. Won: the win is reported, its screen not yet interactive.
    enum class Phase { Starting, Waiting, Playing, Won, WinShown, Lost };

    MiniGamesManager();
    static MiniGamesManager& Instance();

    void awake() override;
    void update() override;

    void prepareMiniGame();
    void startMiniGame();
    void miniGameCompleted();
    void miniGameFailed();
    void continueGame();
    void rewardedVideo();
    void rewardedVideoContinue();
    void retry();
    void secondChanceMiniGame();
    void skipLevel();
    void continueSkipLevel();
    void newOrderGA(const std::string& orderString);
    int currentMiniGameNewOrder(int whichGame);
    void updateVideoAvailable();
    void getSavedStatus();
    // The win screen has become interactive (continue and the tripled reward now count).
    void winScreenShown();
    // Plays only this mini-game, level after level (a developer's flag); progress is kept as usual.
    void playOnly(int id) { onlyMiniGame = id; }

    Phase phase() const { return phase_; }
    bool playingMiniGame() const { return phase_ == Phase::Playing; }
    bool waitingToPlayMiniGame() const { return phase_ == Phase::Waiting; }
    // The level is over and its end screen takes continue, retry or the tripled reward.
    bool finishedMiniGame() const { return phase_ == Phase::WinShown || phase_ == Phase::Lost; }

    int currentLevel = 0;
    int currentMiniGame = Railvex;
    std::array<int, miniGameCount> miniGamePlayed{};
    std::array<int, maxOrderLength> miniGameNewOrder{};
    int totalMiniGames = miniGameCount;
    int maxMiniGames = miniGameCount;
    float coinsWon = 0.0F;
    std::vector<engine::Ref<engine::Text>> currentLevelText;
    std::vector<engine::Ref<engine::Text>> coinsWonText;
    std::vector<engine::Ref<engine::ParticleSystem>> conffettiExplosion;
    std::vector<engine::Ref<engine::GameObject>> moviesNotAvailable;
    bool videoAvailable = false;
    float timerVideoAvailable = 0.0F;
    float timeVideoAvailable = 0.15F;
    float timeVideoAvailablePlaying = 3.5F;
    float timerReloadAd = 0.0F;
    float timeReloadAd = 5.0F;
    bool video = false;
    int onlyMiniGame = -1;

private:
    void pollVideoAvailable();
    void checkStartTap();
    void playConfetti(bool play);
    void markPlayedAndAdvance();
    void drawCoinsWon();
    void reloadOrder();
    void sendMilestoneEvent() const;
    MiniGame* currentManager() const;
    int levelMiniGame(int position);

    Phase phase_ = Phase::Starting;
};

} // namespace game
