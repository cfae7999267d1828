#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
} // namespace engine

namespace game {

// The fly-in of one coin picture: a burst out of the middle of the screen, then a flight to the coin
// counter and a fade (jackpot coins shrink where they are instead).
class CoinAnim : public engine::Component {
public:
    void awake() override;
    void fixedUpdate() override;
    void startAgain();

    engine::Ref<engine::GameObject> coinImg;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Animator> animator;
    bool jackpot = false;
    float randomPosX = 0.0F;
    float randomPosY = 0.0F;
    int whichAnim = 0;
    float waitStartTime = 0.0F;
    float minStartWaitTime = 0.0F;
    float maxStartWaitTime = 0.3F;
    float moveTime = 0.7F;
    float goToCoinTime = 0.8F;
    float waitTime = 0.0F;
    float timer = 0.0F;
    engine::Vector3 initialPos;
    engine::Vector3 finalPos;
    bool waitStart = false;
    bool move = false;
    bool wait = false;
    bool scaleDown = false;
    bool goToCoin = false;
    bool scaleDownEnd = false;
    bool scaleCoinJackpot = false;

private:
    void clearPhases();
    void setAlpha(float alpha);
    void setScale(float scale);
    void runBurst();
    void finishBurst();
    void runWait();
    void runFlight();
    void runFadeOut();
};

} // namespace game
