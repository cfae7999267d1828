#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class Chest;
class KeyImg;

// The keys held (0 to 3, kept in "keys") and the chest room they open: one chest per key, three more
// keys for a video, until all nine are open.
class KeyManager : public engine::Component {
public:
    static constexpr int maxKeys = 3;
    static constexpr int allOpenedAfter = 8; // keysUsed above it: a room of nine is open

    KeyManager();
    static KeyManager& Instance();
    static std::string keyCaughtKey(int level);

    void awake() override;

    void keyCaught();
    void openChestMenu();
    void sortPrizes();
    void updateKeys();
    void clickChest(int whichChest);
    // The chest video paid: three more keys for the chests still closed.
    void moreKeys();
    void closeChestMenu();

    int keys = 0;
    std::vector<engine::Ref<engine::GameObject>> keysImg;
    std::vector<int> prizes;
    std::vector<int> whichPrize;
    std::vector<int> prizesAmount;
    std::vector<int> prizeUsed;
    std::vector<int> openChest;
    std::vector<engine::Ref<Chest>> chests;
    engine::Ref<engine::GameObject> chestMenu;
    int keysLeft = 0;
    int keysUsed = 0;
    std::vector<engine::Ref<KeyImg>> keyImg;

private:
    void showKeyPictures();
};

} // namespace game
