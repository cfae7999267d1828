#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Animator;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class KidRoomRewardObject;

// The backpack: it fills a little with every completed or skipped level; full, its video on the
// level-completed screen gives a random kid-room object.
class BoxManager : public engine::Component {
public:
    static constexpr float fullDelaySeconds = 0.7F;
    static constexpr float blackFillEmptyY = 15.0F;
    static constexpr float blackFillFullY = 99.0F;

    BoxManager();
    static BoxManager& Instance();

    void awake() override;
    void update() override;

    void winFill();
    void watchAndGet();
    // The backpack's prize won at the jackpot: the box is left as it is.
    void watchAndGetJackpot();
    void backpackAnim();
    void showVideoButton();
    void updateText();

    int currentFill = 0;
    float currentPercentage = 0.0F;
    float currentPercentageDisplay = 0.0F;
    float refVelocity = 0.0F;
    float smoothTime = 0.275F;
    std::vector<engine::Ref<engine::Text>> percentageFilledText;
    std::vector<engine::Ref<engine::RectTransform>> blackFill;
    std::vector<engine::Ref<engine::Animator>> backpackAnimator;
    engine::Ref<KidRoomRewardObject> watchAndGetPrize;

private:
    void givePrizeShown();
};

} // namespace game
