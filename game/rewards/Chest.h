#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class Text;
} // namespace engine

namespace game {

class KidRoomRewardObject;

// One chest of a chest room (the key room or the small room): a coin amount or the kid-room object.
// Its opening clip calls explosion, showReward and deactivateChest.
class Chest : public engine::Component {
public:
    using Effects = std::vector<engine::Ref<engine::ParticleSystem>>;

    Chest();

    // The chest's button in the key room.
    void openChest();
    // The chest is picked in the small room.
    void openSmallChest();
    void updateCoinsReward(int amount);
    void updateShopObjReward();
    void startAgain();

    void explosion();
    void showReward();
    void deactivateChest();

    // The coin fly-in of a coin chest, chosen by the key room's keys left.
    static void coinFlight(int keysLeft);

    int number = 0;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Text>> priceText;
    engine::Ref<engine::GameObject> chestObj;
    engine::Ref<KidRoomRewardObject> shopObjReward;
    engine::Ref<engine::GameObject> textReward;
    bool coinsReward = true;
    Effects chestExplosion;
    Effects bestPrizeExplosion;

private:
    void open(int coins);
};

} // namespace game
