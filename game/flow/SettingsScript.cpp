/*
 * Keeps the vibration, sound and music switches in step between the settings store, the panel's on
 * and off objects and the audio system. Loading fills the three fields, and the check methods then
 * draw the switches from them and pass sound and music on to Audio. A change method flips its
 * field, saves it and runs the same check, so a click and a start-up end in the same state.
 */
#include "game/flow/SettingsScript.h"

#include "engine/audio/Audio.h"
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

void showSwitch(const SettingsScript::ObjectList& on, const SettingsScript::ObjectList& off, bool isOn) {
    showAll(on, isOn);
    showAll(off, !isOn);
}
} // namespace

SettingsScript& SettingsScript::Instance() {
    return sceneInstance<SettingsScript>("SettingsScript");
}

// The load has to come first, because the checks read the fields and would otherwise apply the
// defaults to the panel and to Audio.
void SettingsScript::awake() {
    savedStatus();
    checkVibration();
    checkSound();
    checkMusic();
}

void SettingsScript::savedStatus() {
    engine::SettingsStore& store = scene().store();
    vibration = store.GetInt("vibration", 0);
    sound = store.GetInt(soundKey, 1);
    music = store.GetInt(musicKey, 1);
}

void SettingsScript::checkVibration() {
    if (vibration != 0 && vibration != 1) {
        return; // a value the switch does not know keeps whatever look it has
    }
    // Vibration counts the other way round from sound and music: 0 lights the ON objects, 1 the
    // OFF objects.
    showSwitch(vibrationON, vibrationOFF, vibration == 0);
}

void SettingsScript::checkSound() {
    showSwitch(soundON, soundOFF, sound != 0);
    scene().system<engine::Audio>().setEffectsOn(sound != 0);
}

void SettingsScript::changeSound() {
    // A non-zero value counts as on, so a stored 5 becomes 0 at the first click and 1 at the next.
    sound = sound != 0 ? 0 : 1;
    scene().store().SetInt(soundKey, sound);
    checkSound();
}

void SettingsScript::checkMusic() {
    showSwitch(musicON, musicOFF, music != 0);
    scene().system<engine::Audio>().setMusicOn(music != 0);
}

void SettingsScript::changeMusic() {
    music = music != 0 ? 0 : 1;
    scene().store().SetInt(musicKey, music);
    checkMusic();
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
