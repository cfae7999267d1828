#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class KidRoomShopDisplay;

// A preview that shows one decoration object: in a shop entry, or in a reward display showing the
// last prize drawn.
class KidRoomRewardObject : public engine::Component {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    void awake() override;

    // Shows the last prize drawn (KidRoomManager::randomPrizeNumber) of room `whichRoom`.
    void changeObject();
    // A shop entry's preview shows its entry's object of room `whichRoom`.
    void changeObjectNumber();

    bool checkKidRoomShopDisplay = false;
    engine::Ref<KidRoomShopDisplay> kidRoomShopDisplayParent;
    int number = 0;
    ObjectList kidStuffObjects;
    ObjectList kidStuffObjects2;
    int whichRoom = 0;

private:
    void hideAll();
    void showObject(int objectNumber);
};

} // namespace game
