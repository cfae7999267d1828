#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The settings panel and its switches, each remembered in the store:
//   "vibration"  int, default 0: 0 haptic pulses on, 1 off (the game's key registry)
//   "sound"      int, default 1: on/off, the sound effects (added beyond the registry, which has no audio)
//   "music"      int, default 1: on/off, the music loops (added beyond the registry)
class SettingsScript : public engine::Component {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    static SettingsScript& Instance();

    void awake() override;

    void openSettingsMenu();
    void closeSettingsMenu();
    void changeVibration();
    void checkVibration();
    void changeSound();
    void checkSound();
    void changeMusic();
    void checkMusic();
    void savedStatus();

    static constexpr const char* soundKey = "sound";
    static constexpr const char* musicKey = "music";

    int vibration = 0;
    ObjectList vibrationON;
    ObjectList vibrationOFF;
    int sound = 1;
    ObjectList soundON;
    ObjectList soundOFF;
    int music = 1;
    ObjectList musicON;
    ObjectList musicOFF;
    engine::Ref<engine::GameObject> settingsMenu;
};

} // namespace game
