#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class Chest;

// The small chest room, every "smallChestRoom" completed levels: one free pick, each further pick for
// a video.
class SmallChestManager : public engine::Component {
public:
    static constexpr float continueDelaySeconds = 2.0F;
    static constexpr float lowestFactor = 0.3F;
    static constexpr float highestFactor = 1.3F;

    SmallChestManager();
    static SmallChestManager& Instance();

    // Counts a completed (false) or skipped (true) level; true when the room is due. A room due on a
    // skipped level is not shown.
    bool winFill(bool skipLevel);
    void openChestMenu();
    void sortPrizes();
    void updateChestButtons();
    void activateContinueButton();
    void clickChest(int whichChest);
    void videoSmallChest();
    void closeChestMenu();

    int currentFill = 0;
    std::vector<int> prizes;
    std::vector<int> whichPrize;
    std::vector<int> prizesAmount;
    std::vector<int> prizeUsed;
    std::vector<int> openChest;
    std::vector<engine::Ref<Chest>> chests;
    bool freeChest = false;
    engine::Ref<engine::GameObject> chestMenu;
    engine::Ref<engine::GameObject> chestMenuUI;
    std::vector<engine::Ref<engine::GameObject>> chestButtons;
    std::vector<engine::Ref<engine::GameObject>> openChestButtons;
    std::vector<engine::Ref<engine::GameObject>> videoChestButtons;
    engine::Ref<engine::GameObject> continueButton;
    int saveChest = 0;

private:
    bool isOpen(int whichChest) const;
};

} // namespace game
