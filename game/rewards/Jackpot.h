#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/rewards/LocalTime.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Text;
} // namespace engine

namespace game {

// The daily slot machine: one free spin per calendar day (local time), more for a video each. The
// very first spin pays the large coin prize.
class Jackpot : public engine::Component {
public:
    enum Prize { SmallCoins = 0, LargeCoins = 1, KidRoomObject = 2, MatchWithoutReward = 3 };
    static constexpr int symbolCount = 4;
    static constexpr float rewardDelaySeconds = 3.0F;
    static constexpr float buttonsBackSeconds = 4.5F;

    Jackpot();
    static Jackpot& Instance();

    void awake() override;
    void update() override;

    void checkReward();
    void openJackpot();
    void randomPrize();
    void updateButtons();
    void buttonsTrue();
    void buttonsFalse();
    void spinJackpot();
    void spinJackpotVideo();
    void giveReward();

    // "Next spin: 05h07m" at 18:53.
    static std::string countdownText(const LocalTime& at);

    int prize = 0;
    std::vector<int> prizes;
    std::vector<int> prizeProbability;
    std::vector<float> spinDelay;
    std::vector<engine::Ref<engine::Animator>> spinAnimator;
    engine::Ref<engine::Animator> jackpotAnimator;
    bool spinIsReady = false;
    std::vector<engine::Ref<engine::GameObject>> spinReadyObjects;
    std::vector<engine::Ref<engine::GameObject>> spinWaitObjects;
    std::vector<engine::Ref<engine::GameObject>> buttons;
    int year = 0;
    int dayYear = 0;
    std::vector<engine::Ref<engine::Text>> coinRewardText;
    float coinReward = 0.0F;
    std::vector<engine::Ref<engine::Text>> timerText;
    bool jackpotOpen = false;
    int hoursLeft = 0;
    int minutesLeft = 0;
    engine::Ref<engine::Animator> jackpotButtonAnimator;
    // Today's date; the system's local time unless a test sets its own.
    LocalClock clock = &LocalTime::now;

private:
    void drawReels();
    void payCoins(int lowest, int highest, bool bigFlight);
    engine::Routine spinReel(int reel);
};

} // namespace game
