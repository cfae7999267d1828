#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class KidRoomRewardObject;

// One entry of a room's shop panel: it offers object `number` of the current room.
class KidRoomShopDisplay : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using ObjectList = std::vector<ObjectRef>;

    void awake() override;

    // Each state first hides the others and points the preview at the room the panel shows.
    void changeButtonBought(int whichRoom);
    void changeButtonCanBuy(int whichRoom);
    void changeButtonNoMoneyToBuy(int whichRoom);

    int number = 0;
    int buttonType = 0;
    ObjectList canBuyType;
    ObjectList noMoneyToBuyType;
    ObjectList backgroundType;
    ObjectRef canBuy;
    ObjectRef noMoneyToBuy;
    ObjectRef bought;
    ObjectRef bought2;
    std::vector<engine::Ref<engine::Text>> priceText;
    engine::Ref<KidRoomRewardObject> kidRoomRewardObject;

private:
    void resetState(int whichRoom);
};

} // namespace game
