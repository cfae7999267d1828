#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// Every "oneTimeOfferValue" completed or skipped levels, a pop-up with three kid-room objects: two for
// coins, one for a video; each can be taken once.
class OneTimeOffer : public engine::Component {
public:
    static constexpr int videoSlot = 2;

    static OneTimeOffer& Instance();

    void winFill();
    // The pop-up with three new objects and their prices.
    void openOffer();
    void clickButton(int whichOffer);
    void giveRewardVideo();
    void closeOneTimeOffer();
    void resetOffer();

    int currentFill = 0;
    engine::Ref<engine::GameObject> oneTimeOfferMenu;
    std::vector<engine::Ref<engine::GameObject>> buttonOffer;
    std::vector<engine::Ref<engine::GameObject>> purchasedOffer;
    std::vector<engine::Ref<engine::Text>> priceText;

private:
    void markTaken(int slot);
};

} // namespace game
