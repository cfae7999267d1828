#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The settings panel and its one switch: vibration, stored under "vibration" (0 means pulses on).
class SettingsScript : public engine::Component {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    static SettingsScript& Instance();

    void awake() override;

    void openSettingsMenu();
    void closeSettingsMenu();
    void changeVibration();
    void checkVibration();
    void savedStatus();

    int vibration = 0;
    ObjectList vibrationON;
    ObjectList vibrationOFF;
    engine::Ref<engine::GameObject> settingsMenu;
};

} // namespace game
