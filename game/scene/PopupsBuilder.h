#pragma once

#include "game/flow/SettingsScript.h"

namespace engine {
class Transform;
}

namespace game {

class Menus;

// The popups over every screen: the rate prompt (question, then request to rate), the no-connection
// notice, the new kid room notice and the settings panel with its vibration, sound and music switches.
class PopupsBuilder {
public:
    static void build(engine::Transform& root, Menus& menus, SettingsScript& settings);

private:
    static void ratePrompt(engine::Transform& root, Menus& menus);
    static void noInternet(engine::Transform& root, Menus& menus);
    static void newRoom(engine::Transform& root, Menus& menus);
    static void settingsPanel(engine::Transform& root, Menus& menus, SettingsScript& settings);
    // One labelled on/off switch of the settings panel and the looks the script shows.
    struct SwitchRow {
        const char* name;
        const char* label;
        SettingsScript::ObjectList& on;
        SettingsScript::ObjectList& off;
        void (SettingsScript::*change)();
    };
    static void switchRow(engine::Transform& card, float y, const SwitchRow& row, SettingsScript& settings);
};

} // namespace game
