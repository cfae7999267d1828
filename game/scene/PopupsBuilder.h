#pragma once

namespace engine {
class Transform;
}

namespace game {

class Menus;
class SettingsScript;

// The popups over every screen: the rate prompt (question, then request to rate), the no-connection
// notice, the new kid room notice and the settings panel with its vibration switch.
class PopupsBuilder {
public:
    static void build(engine::Transform& root, Menus& menus, SettingsScript& settings);

private:
    static void ratePrompt(engine::Transform& root, Menus& menus);
    static void noInternet(engine::Transform& root, Menus& menus);
    static void newRoom(engine::Transform& root, Menus& menus);
    static void settingsPanel(engine::Transform& root, Menus& menus, SettingsScript& settings);
    static void vibrationSwitch(engine::Transform& row, SettingsScript& settings);
};

} // namespace game
