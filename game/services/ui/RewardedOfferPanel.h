#pragma once

#include "engine/core/Ref.h"
#include "game/services/ui/UIPanel.h"

#include <functional>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace game {

// A countdown offer of a rewarded video: the fill runs out in 5 s, the refuse button shows once 30 %
// of it is gone, and the panel closes itself at the end. No feature opens it; it is part of the kit.
class RewardedOfferPanel : public UIPanel {
public:
    static constexpr float countdownSeconds = 5.0F;
    static constexpr float refuseShownBelow = 0.7F;

    // Starts the countdown over; `onComplete` runs when it runs out.
    void StartCoundown(std::function<void()> onComplete);
    void Accept(const std::function<void()>& acceptLogic);
    void Refuse(const std::function<void()>& refuseLogic);
    bool counting() const { return running; }

    // The countdown, in frame time.
    void update() override;

    engine::Ref<engine::Image> filler;
    engine::Ref<engine::GameObject> refuseButton;

private:
    void setFill(float amount);
    void showRefuse(bool visible);
    void end(const std::function<void()>& logic);

    bool running = false;
    float elapsed = 0.0F;
    std::function<void()> completed;
};

} // namespace game
