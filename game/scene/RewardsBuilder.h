#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace game {

class Menus;

// Builds the reward features and their screens: the key room of nine chests with the extra-keys
// offer, the small chest room, the backpack widget and its prize screen, the one-time offer and the
// daily jackpot; wires them into the screen flow. Call it after ScreensBuilder and the kid room.
//
// The chest rooms are 3D sets riding on the game camera, each with an interface over it.
//
// Objects tests reach by name: Chest0..Chest8 (ChestBody/ChestButton in each), MoreKeysButton,
// NoThanksKeysButton, ChestRoomContinueButton, SmallChest0..SmallChest5 (ChestBody/SmallChestButton
// in each), SmallChestContinueButton, BackpackVideoButton, BackpackCollectButton, OfferBuy0..OfferBuy2,
// OfferCloseButton, SpinButton, SpinVideoButton, JackpotCloseButton.
class RewardsBuilder {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    static constexpr int chestCount = 9;
    static constexpr int smallChestCount = 6;

    // `hudKeys` are the keys widget's lit icons.
    static void build(engine::Scene& scene, engine::Transform& screens, const ObjectList& hudKeys);

private:
    static void keyCounter(engine::Scene& scene, engine::Transform& managers, engine::Transform& screens,
                           Menus& menus);
    static void chestRoom(engine::Scene& scene, engine::Transform& screens, Menus& menus);
    static void extraKeys(engine::Transform& room, Menus& menus);
    static void smallChestRoom(engine::Scene& scene, engine::Transform& screens);
    static void backpack(engine::Transform& screens, Menus& menus);
    static void oneTimeOffer(engine::Transform& screens);
    static void jackpot(engine::Transform& screens, Menus& menus);
};

} // namespace game
