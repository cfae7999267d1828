/*
 * Builds the popups that open over the game: the two rating prompts, the connection and new-room
 * notices and the settings panel. popup() makes the common frame, already hidden, and each builder
 * then adds its buttons to the returned card and stores the screen where its owner can open it.
 * The prompts and notices belong to Menus, while the settings panel and its switches belong to
 * SettingsScript. This code only binds buttons to methods; which popup follows which is decided in
 * those methods.
 */
#include "game/scene/PopupsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/flow/Menus.h"
#include "game/flow/SettingsScript.h"
#include "game/kit/ScreenKit.h"
#include "game/kit/ScreenStyle.h"

#include <string>

namespace game {

using engine::GameObject;
using engine::Transform;
using engine::Ui;
using engine::Vector2;
using S = ScreenStyle;

namespace {

// Designer values of the popups.
constexpr Vector2 promptSize{860.0F, 640.0F};
// Wider and taller than every level card, so none shows around it when it opens over one.
constexpr Vector2 settingsSize{S::cardWidth + 80.0F, 1180.0F};
constexpr float titleY = -120.0F; // from the card's top edge
constexpr float bodyY = 40.0F;    // from the card's centre
constexpr float buttonY = 130.0F; // from the card's bottom edge
// The two answers are centred 200 to either side of the card's middle, so a pair button wider than
// 400 would overlap its neighbour.
constexpr float pairOffset = 200.0F;
constexpr Vector2 switchSize{280.0F, S::fingerTarget};
constexpr float knobSize = 130.0F;
// The knob's radius is 65, so its rim stays 85 - 65 = 20 units from the end of the track.
constexpr float knobInset = 85.0F;     // the knob's centre from the track's end
// With the spacing below, the three rows are centred at 220, 10 and -200. The close button's
// centre is at -590 + 130 = -460, so a fourth row, at -410, would collide with it.
constexpr float firstSwitchY = 220.0F; // from the card's centre
constexpr float switchSpacing = 210.0F;
constexpr Vector2 switchRowSize{760.0F, S::fingerTarget};
constexpr Vector2 versionButtonPlace{120.0F, 100.0F}; // from the card's bottom-left corner
constexpr Vector2 versionButtonSize{S::fingerTarget, S::fingerTarget};

// Holds references to objects that live in the scene tree, so a Popup is cheap to return and may
// be dropped once the buttons are added.
struct Popup {
    GameObject& screen;
    Transform& card;
};

// A hidden popup: a dimmed backdrop, a card, its title and a line of text.
Popup popup(Transform& root, const char* name, Vector2 size, const char* title, const char* body) {
    GameObject& screen = ScreenKit::group(root, name);
    ScreenKit::backdrop(screen.transform());
    Transform& card = ScreenKit::card(screen.transform(), "Card", size, {}, S::cream).transform();
    ScreenKit::label(card, "Title", Ui::at({0.5F, 1.0F}, {0.0F, titleY}, {size.x - 80.0F, 110.0F}), title,
                     S::headingFont, S::ink, true);
    if (body != nullptr) {
        ScreenKit::label(card, "Message", Ui::at({0.5F, 0.5F}, {0.0F, bodyY}, {size.x - 100.0F, 140.0F}),
                         body, S::bodyFont, S::mutedInk);
    }
    screen.setActive(false);
    return {screen, card};
}

// Two answers side by side at the bottom of a card.
void answers(Transform& card, Menus& menus, const char* yesName, const char* yes, void (Menus::*onYes)(),
             const char* noName, const char* no, void (Menus::*onNo)()) {
    engine::Button& yesButton =
        ScreenKit::button(card, yesName, Ui::at({0.5F, 0.0F}, {-pairOffset, buttonY}, S::pairButton),
                          S::green, yes, S::pairButtonFont);
    ScreenKit::onClick(yesButton, menus, onYes);
    engine::Button& noButton =
        ScreenKit::button(card, noName, Ui::at({0.5F, 0.0F}, {pairOffset, buttonY}, S::pairButton),
                          S::mutedInk, no, S::pairButtonFont);
    ScreenKit::onClick(noButton, menus, onNo);
}

// One look of the switch: a coloured track, its word and the knob on one side.
GameObject& switchLook(Transform& button, const char* name, engine::Color track, const char* word,
                       bool knobRight) {
    engine::Image& look = ScreenKit::picture(button, name, Ui::stretch(), track, S::pill);
    // The knob is anchored to one end and the word to the other, with mirrored offsets. For "On"
    // the knob is at -85 from the right end and the word at +85 from the left; for "Off" the two
    // trade places.
    const float side = knobRight ? 1.0F : 0.0F;
    const float knobX = knobRight ? -knobInset : knobInset;
    ScreenKit::picture(look.transform(), "Knob", Ui::at({side, 0.5F}, {knobX, 0.0F}, {knobSize, knobSize}),
                       S::white, S::circle);
    ScreenKit::label(look.transform(), "Label", Ui::at({1.0F - side, 0.5F}, {-knobX, 0.0F}, {120.0F, 80.0F}),
                     word, S::smallFont, S::white, true);
    return look.gameObject();
}

} // namespace

// When two popups are open together the one built later is drawn on top, so the settings panel
// comes last.
void PopupsBuilder::build(Transform& root, Menus& menus, SettingsScript& settings) {
    ratePrompt(root, menus);
    noInternet(root, menus);
    newRoom(root, menus);
    settingsPanel(root, menus, settings);
}

// Makes two separate popups, each with its own field in Menus. Both start hidden, and nothing here
// links the first answer to the second prompt.
void PopupsBuilder::ratePrompt(Transform& root, Menus& menus) {
    const Popup question =
        popup(root, "DoYouLikeTheGameMenu", promptSize, "Enjoying Recess?", "Tell us what you think!");
    answers(question.card, menus, "LikeYesButton", "Yes!", &Menus::likeYes, "LikeNoButton", "Not really",
            &Menus::likeNo);
    menus.doYouLikeTheGameMenu = question.screen;

    const Popup rate = popup(root, "AndroidReviewMenu", promptSize, "Rate Recess",
                             "A quick rating on the store helps us a lot.");
    answers(rate.card, menus, "RateYesButton", "Rate", &Menus::rateYes, "RateNoButton", "Later",
            &Menus::rateNo);
    menus.androidReviewMenu = rate.screen;
}

void PopupsBuilder::newRoom(Transform& root, Menus& menus) {
    const Popup notice =
        popup(root, "NewRoomUnlockedMenu", promptSize, "New room!", "A new kid room is open to decorate.");
    engine::Button& ok = ScreenKit::button(notice.card, "NewRoomOkButton",
                                           Ui::at({0.5F, 0.0F}, {0.0F, buttonY}, S::pairButton), S::green,
                                           "Great!", S::buttonFont);
    ScreenKit::onClick(ok, menus, &Menus::closeNewRoomUnlocked);
    menus.newRoomUnlockedMenu = notice.screen;
}

void PopupsBuilder::noInternet(Transform& root, Menus& menus) {
    const Popup notice = popup(root, "NoInternetMenu", promptSize, "No connection",
                               "Check your internet connection and try again.");
    engine::Button& ok =
        ScreenKit::button(notice.card, "NoInternetOkButton",
                          Ui::at({0.5F, 0.0F}, {0.0F, buttonY}, S::pairButton), S::blue, "OK", S::buttonFont);
    ScreenKit::onClick(ok, menus, &Menus::closeNoInternetMenu);
    menus.noInternetMenu = notice.screen;
}

void PopupsBuilder::settingsPanel(Transform& root, Menus& menus, SettingsScript& settings) {
    const Popup panel = popup(root, "SettingsMenu", settingsSize, "Settings", nullptr);
    // Each row ties a label to the two lists of looks in SettingsScript and to the method that
    // changes the setting. A further setting needs a row here, and room on the card.
    const SwitchRow rows[] = {
        {"Vibration", "Vibration", settings.vibrationON, settings.vibrationOFF,
         &SettingsScript::changeVibration},
        {"Sound", "Sound", settings.soundON, settings.soundOFF, &SettingsScript::changeSound},
        {"Music", "Music", settings.musicON, settings.musicOFF, &SettingsScript::changeMusic},
    };
    float y = firstSwitchY;
    for (const SwitchRow& row : rows) {
        switchRow(panel.card, y, row, settings);
        y -= switchSpacing;
    }

    engine::Button& close = ScreenKit::button(panel.card, "SettingsCloseButton",
                                              Ui::at({0.5F, 0.0F}, {0.0F, buttonY}, S::pairButton), S::blue,
                                              "Close", S::buttonFont);
    // Closing goes through SettingsScript, which also receives the screen below, and not through
    // Menus as in the other popups.
    ScreenKit::onClick(close, settings, &SettingsScript::closeSettingsMenu);

    // The hidden debug control: the faint version line opens the ad service's debug screen.
    engine::Button& debug =
        Ui::createButton(panel.card, "MediationDebuggerButton",
                         Ui::at({0.0F, 0.0F}, versionButtonPlace, versionButtonSize), S::clear);
    ScreenKit::label(debug.transform(), "Label", Ui::stretch(), "v1.0", S::badgeFont,
                     S::mutedInk.withAlpha(0.5F));
    ScreenKit::onClick(debug, menus, &Menus::showMediationDebugger);
    settings.settingsMenu = panel.screen;
}

// The label takes 0 to 400 of the 760-wide row, and the switch fills the last 280, from 480 on.
void PopupsBuilder::switchRow(Transform& card, float y, const SwitchRow& row, SettingsScript& settings) {
    const std::string name(row.name);
    GameObject& group =
        ScreenKit::group(card, (name + "Row").c_str(), Ui::at({0.5F, 0.5F}, {0.0F, y}, switchRowSize));
    ScreenKit::label(group.transform(), "Label", Ui::at({0.0F, 0.5F}, {200.0F, 0.0F}, {400.0F, 100.0F}),
                     row.label, S::buttonFont, S::ink, true, engine::Text::Alignment::MiddleLeft);
    engine::Button& toggle =
        Ui::createButton(group.transform(), name + "Button",
                         Ui::at({1.0F, 0.5F}, {-switchSize.x * 0.5F, 0.0F}, switchSize), S::clear);
    // The row is const, but its on and off members refer to the lists in SettingsScript, so these
    // calls add to them. Both looks fill the same button and neither is hidden here; showing the
    // right one is left to SettingsScript. Until then "Off", made second, covers "On".
    row.on.emplace_back(switchLook(toggle.transform(), (name + "On").c_str(), S::green, "On", true));
    row.off.emplace_back(switchLook(toggle.transform(), (name + "Off").c_str(), S::mutedInk, "Off", false));
    // One button serves both states, so the bound method has to work out the new value from the
    // current setting.
    ScreenKit::onClick(toggle, settings, row.change);
}

} // namespace game
