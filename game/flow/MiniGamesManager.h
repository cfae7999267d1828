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
// skip, second chance and tripled reward.
class MiniGamesManager : public engine::Component {
public:
    static constexpr int maxOrderLength = 20;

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

    // The mini-game whose manager plays an id: the id itself once its manager exists, else Railvex.
    static int playedBy(int id);
    static MiniGame& managerFor(int id);

    int currentLevel = 0;
    bool playingMiniGame = false;
    bool waitingToPlayMiniGame = false;
    bool finishedMiniGame = false;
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

private:
    void pollVideoAvailable();
    void checkStartTap();
    void playConfetti(bool play);
    void markPlayedAndAdvance();
    void drawCoinsWon();
    void reloadOrder();
    void sendMilestoneEvent() const;
};

} // namespace game
