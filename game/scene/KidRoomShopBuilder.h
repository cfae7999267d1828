#pragma once

namespace engine {
class Transform;
}

namespace game {

class KidRoomManager;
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
};

} // namespace game
