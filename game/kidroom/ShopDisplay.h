#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// One entry of the object shop's menu: the picture of one variant, its price and its state.
class ShopDisplay : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using ObjectList = std::vector<ObjectRef>;

    // Of `pictures` (one per category, a child per variant) only category `type` with only child
    // `variant` is shown.
    static void showPicture(const ObjectList& pictures, int type, int variant);

    void changePrice(float newPrice);
    void changeObjectImage(int objectTypeNumber, int whichObjectNumber);
    void changeButtonCanBuy();
    void changeButtonNoMoneyToBuy();
    void changeButtonBought();
    void changeButtonInUse();

    ObjectList objectType;
    ObjectRef canBuy;
    ObjectRef noMoneyToBuy;
    ObjectRef bought;
    ObjectRef inUse;
    std::vector<engine::Ref<engine::Text>> priceText;

private:
    void showState(const ObjectRef& state);
};

} // namespace game
