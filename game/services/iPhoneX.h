#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// Adapts the layout to tall screens with a notch. The adaptation is made on every device, so the
// tall-screen choices are the ones in effect everywhere.
class iPhoneX : public engine::Component { // NOLINT(readability-identifier-naming): the game's name
public:
    static iPhoneX& Instance();
    void awake() override;

    int yOffset = 0;
    int xOffset = 0;
    bool isX = false;
    std::vector<engine::Ref<engine::GameObject>> topBar;
    std::vector<engine::Ref<engine::GameObject>> topBarMenus;
    std::vector<engine::Ref<engine::GameObject>> iPhoneXObjects;
    std::vector<engine::Ref<engine::GameObject>> notiPhoneXObjects;
    std::vector<engine::Ref<engine::Text>> upgradeTexts;
};

} // namespace game
