#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class ShopDisplay;
class ShopObject;

// The object shop's menu: it offers the variants of the spot it was opened for, and draws prizes
// among the variants not bought yet.
class ShopManager : public engine::Component {
public:
    static ShopManager& Instance();

    void openMenu(int whichType, int howManyObjs);
    void updateButtons(int whichType, int howManyObjs);
    void objectClick(int whichObj);
    void closeMenu();
    bool menuOpen() const;
    // Draws a variant not bought yet; false (nothing changed) when every variant is bought.
    bool randomPrize();
    // The prize is bought but not placed.
    void giveRandomPrize();

    std::vector<engine::Ref<ShopDisplay>> shopDisplay;
    engine::Ref<ShopObject> currentShopObject; // its lists are the ones the menu shows
    engine::Ref<engine::GameObject> shopMenu;
    int whichTypeSaved = 0;
    int howManyObjsSaved = 0;
    int randomPrizeObjectType = 0;
    int randomPrizeObjectNumber = 0;

private:
    float balance() const;
    std::vector<ShopObject*> spots() const;
};

} // namespace game
