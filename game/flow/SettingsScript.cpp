#include "game/flow/SettingsScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "game/common/SceneInstance.h"
#include "game/flow/HapticFeedback.h"

namespace game {

namespace {
void showAll(const SettingsScript::ObjectList& objects, bool visible) {
    for (const auto& o : objects) {
        if (o) {
            o->setActive(visible);
        }
    }
}
} // namespace

SettingsScript& SettingsScript::Instance() {
    return sceneInstance<SettingsScript>("SettingsScript");
}

void SettingsScript::awake() {
    savedStatus();
    checkVibration();
}

void SettingsScript::savedStatus() {
    vibration = scene().store().GetInt("vibration", 0);
}

void SettingsScript::checkVibration() {
    if (vibration != 0 && vibration != 1) {
        return; // a value the switch does not know keeps whatever look it has
    }
    showAll(vibrationON, vibration == 0);
    showAll(vibrationOFF, vibration == 1);
}

void SettingsScript::changeVibration() {
    if (vibration == 1) {
        vibration = 0;
        scene().store().SetInt("vibration", 0);
        checkVibration();
        // The one pulse played without the test: it confirms that pulses are back on.
        HapticFeedback::Instance().DoLightImapactHaptic();
    } else if (vibration == 0) {
        vibration = 1;
        scene().store().SetInt("vibration", 1);
        checkVibration();
    }
}

void SettingsScript::openSettingsMenu() {
    if (settingsMenu) {
        settingsMenu->setActive(true);
    }
}

void SettingsScript::closeSettingsMenu() {
    if (settingsMenu) {
        settingsMenu->setActive(false);
    }
}

} // namespace game
