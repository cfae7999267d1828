#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace game {

// Builds the game's screens on one canvas (portrait 1080 x 1920 reference) and wires them into the
// managers of the game flow: Menus, MiniGamesManager, CoinManager, MenusAnimator, SettingsScript,
// PickupTextManager. Call it after the managers, the camera, CameraChangeView and the mini-games exist.
//
// Objects the bot and tests reach by name: ContinueButton, TripleButton, RetryButton, NoThanksButton,
// SecondChanceButton, SkipLevelButton, ShopButton, GameButton, JackpotButton, SettingsButton,
// LikeYesButton, LikeNoButton, RateYesButton, RateNoButton, NoInternetOkButton, VibrationButton,
// SettingsCloseButton, MediationDebuggerButton; the hearts Heart0..Heart2 (in HeartSlot0..2) and the
// lit keys Key0..Key2 (in KeySlot0..2).
class ScreensBuilder {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    struct Result {
        engine::Ref<engine::GameObject> canvas;
        ObjectList keys;                          // the lit key icons of the keys widget, none lit yet
        engine::Ref<engine::GameObject> kidRoom;  // Menus::kidRoomObject, empty: the kid room goes in it
        engine::Ref<engine::GameObject> shopMenu; // the shop's interface group (Menus::shopMenu)
        // Where the reward screens go: over the game's screens and menu buttons, under the popups.
        engine::Ref<engine::GameObject> rewardScreens;
    };

    static constexpr int coinFlyCount = 8;

    static Result build(engine::Scene& scene);
};

} // namespace game
