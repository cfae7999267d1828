#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}

namespace game {

class KidRoomManager;
class KidRoomRewardObject;
class Menus;
class ShopManager;

// The shop screen's interface: the room arrows and buttons, the current room's panel with its
// swiped pages of entries and their previews, the object-shop menu, the shop tutorial hint and the
// badge of an affordable object.
//
// Objects tests reach by name: RoomArrowLeft, RoomArrowRight, DecorateButton, LockedRoomButton,
// KidRoomShop (the panel) with CloseShopButton, PageArrowLeft, PageArrowRight, Page<p>, Entry<n>;
// ObjectShopMenu with ObjectEntry<n> and CloseObjectShopButton; ShopTutorialButton; ShopWarning.
class KidRoomShopBuilder {
public:
    static void build(engine::Transform& shopInterface, Menus& menus, KidRoomManager& manager,
                      ShopManager& shop);
    // A prize display for the reward screens: the picture of every object of both rooms, all hidden
    // until KidRoomManager's draws point it at one (set it as chestReward or an oneTimeOfferRewards
    // entry, or call changeObject after setting whichRoom).
    static KidRoomRewardObject& rewardPreview(engine::Transform& parent, const char* name,
                                              engine::Vector2 position, engine::Vector2 size);
};

} // namespace game
