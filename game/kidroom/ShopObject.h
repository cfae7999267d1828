#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// One spot of the object shop: it belongs to category `objectType` and shows at most one of the
// category's variants. Tapping the spot opens its menu.
class ShopObject : public engine::Component {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    static std::string boughtKey(int type, int variant);
    static std::string inUseKey(int type, int variant);
    static std::string inUseWhichSpotKey(int type, int variant);

    void awake() override;
    void update() override;

    void openMenu();
    void getSavedStatus();
    void updateSpots();
    void buyObject(int whichObj, bool useIt);
    void useObject(int whichObj);
    void updateShop();

    int variantCount() const { return static_cast<int>(price.size()); }

    int objectType = 0;
    int objectTypeNumber = 0;
    std::vector<int> objectBought;
    std::vector<int> objectInUse;
    std::vector<int> objectInUseWhichSpot;
    ObjectList theObject;
    std::vector<float> price;
    engine::Ref<engine::GameObject> visualButton;

private:
    bool tappedThisFrame() const;
    void updateOtherSpots();
};

} // namespace game
