/*
 * Builds the whole screen hierarchy in code and stores the pieces in the flow managers, which
 * switch and fill them later. ScreensBuilder::build runs top to bottom: it creates the helper
 * managers, makes one canvas with a safe-area root, hangs each group under that root and wires the
 * button handlers. Creation order matters, because later siblings of a canvas are drawn over
 * earlier ones. Object names matter too, because the screen animator finds its targets by path.
 * Groups that should not show at first are switched off as they are made.
 */
#include "game/scene/ScreensBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/flow/CameraChangeView.h"
#include "game/flow/CoinAnim.h"
#include "game/flow/CoinManager.h"
#include "game/flow/Fps.h"
#include "game/flow/FrameRate.h"
#include "game/flow/Menus.h"
#include "game/flow/MenusAnimator.h"
#include "game/flow/MiniGameRegistry.h"
#include "game/flow/MiniGamesManager.h"
#include "game/flow/PickupTextManager.h"
#include "game/flow/SettingsScript.h"
#include "game/kit/ScreenAnimations.h"
#include "game/kit/ScreenKit.h"
#include "game/kit/ScreenStyle.h"
#include "game/scene/LevelScreensBuilder.h"
#include "game/scene/PickupTextTemplates.h"
#include "game/scene/PopupsBuilder.h"
#include "game/services/GameConfig.h"
#include "game/services/iPhoneX.h"

#include <string>

namespace game {

using engine::GameObject;
using engine::Transform;
using engine::Ui;
using engine::Vector2;
using engine::Vector3;
using S = ScreenStyle;

namespace {

// Designer values of the bars, buttons and effects around the level screens.
constexpr Vector2 settingsButtonSize{S::fingerTarget, S::fingerTarget};
constexpr float settingsButtonX = 110.0F;                   // from the left edge
constexpr Vector2 coinCounterPlace{-225.0F, S::topBarRowY}; // from the top-right corner
constexpr Vector2 coinCounterSize{340.0F, 110.0F};
constexpr Vector2 keysPlace{335.0F, S::topBarRowY}; // from the top-left corner
constexpr Vector2 keysSize{270.0F, 100.0F};
// The centring sum in keysWidget assumes three slots, so a different count needs that sum changed
// too.
constexpr int keyCount = 3;
// Measured from centre to centre: with keys 64 wide this leaves gaps of 16, and the row spans 2 *
// 80 + 64 = 224 of the widget's 270.
constexpr float keySpacing = 80.0F;
constexpr Vector2 keySize{64.0F, 64.0F};
constexpr Vector2 coinFlySize{96.0F, 96.0F};
constexpr Vector2 shopTitleSize{600.0F, 120.0F};
constexpr int confettiPerSide = 70;
constexpr Vector3 confettiLeft{-1.5F, -1.2F, 3.5F}; // just in front of the camera, low at the sides
constexpr Vector3 confettiRight{1.5F, -1.2F, 3.5F};
constexpr float confettiTilt = 22.0F;     // degrees inwards
constexpr Vector2 fpsPlace{5.0F, -10.0F}; // top-left corner of the counter, from the screen's top-left
constexpr Vector2 fpsSize{100.0F, 25.0F};
constexpr float fpsFont = 20.0F;

// Gives the indexed names that objects are found by: "Key" and 2 make "Key2".
std::string numbered(const char* name, int i) {
    return name + std::to_string(i);
}

// Returns the object it was given, so that an object can be created, switched off and stored in
// one expression.
GameObject& hidden(GameObject& object) {
    object.setActive(false);
    return object;
}

// The managers of the screens that have no screen of their own to sit on.
struct ScreenManagers {
    // Plain references to components owned by scene objects, so the struct is for use during the
    // build and not for keeping.
    SettingsScript& settings;
    PickupTextManager& pickups;
};

// FrameRate is created but not returned, since nothing else in the build is wired to it.
ScreenManagers createManagers(engine::Scene& scene) {
    GameObject& root = scene.createObject("ScreenManagers");
    scene.createObject("FrameRate", &root.transform()).addComponent<FrameRate>();
    return {scene.createObject("SettingsScript", &root.transform()).addComponent<SettingsScript>(),
            scene.createObject("PickupTextManager", &root.transform()).addComponent<PickupTextManager>()};
}

// Prefers the camera that CameraChangeView holds and searches the scene only when it holds none.
// The result can be null, so callers test it before use.
engine::Camera* gameCamera(engine::Scene& scene) {
    if (engine::Camera* camera = CameraChangeView::Instance().cam.get()) {
        return camera;
    }
    return scene.findObjectOfType<engine::Camera>(true);
}

// The settings button, the coin counter; always on top of the screen.
GameObject& topBar(Transform& root, SettingsScript& settings, CoinManager& coins) {
    // The name "TopBar" is also the path given to the screen animator in build(), so the two must
    // change together.
    GameObject& bar = ScreenKit::group(root, "TopBar", Ui::stretch(), true);
    // Anchored to the top-left corner, so its distance from that edge stays the same on wider
    // screens, while the coin counter below is tied to the top-right corner.
    engine::Button& open = Ui::createButton(
        bar.transform(), "SettingsButton",
        Ui::at({0.0F, 1.0F}, {settingsButtonX, S::topBarRowY}, settingsButtonSize), S::white, S::circle);
    ScreenKit::dropShadow(open.gameObject());
    ScreenKit::picture(open.transform(), "Gear", Ui::at({0.5F, 0.5F}, {}, {96.0F, 96.0F}), S::ink, S::gear);
    ScreenKit::onClick(open, settings, &SettingsScript::openSettingsMenu);

    engine::Image& counter =
        ScreenKit::picture(bar.transform(), "CoinCounter",
                           Ui::at({1.0F, 1.0F}, coinCounterPlace, coinCounterSize), S::pillBack, S::pill);
    engine::Image& icon =
        ScreenKit::picture(counter.transform(), "CoinIcon",
                           Ui::at({0.0F, 0.5F}, {55.0F, 0.0F}, {96.0F, 96.0F}), S::white, S::coin);
    // CoinManager gets the icon alone as its coin object, not the whole counter.
    coins.coinObject = icon.gameObject();
    // The label starts empty and is appended to a list, so CoinManager can write the same amount
    // to several labels.
    coins.coinsText.emplace_back(ScreenKit::label(counter.transform(), "CoinsText",
                                                  Ui::at({1.0F, 0.5F}, {-120.0F, 0.0F}, {210.0F, 90.0F}), "",
                                                  S::buttonFont, S::ink, true));
    return bar;
}

// The keys widget of the game screens: three slots whose keys light up as keys are found.
GameObject& keysWidget(Transform& parent, Menus& menus, ScreensBuilder::ObjectList& keys) {
    // The entries of `keys` follow the slot order, so entry i is the lit key of slot i.
    engine::Image& widget = ScreenKit::picture(
        parent, "KeysWidget", Ui::at({0.0F, 1.0F}, keysPlace, keysSize), S::pillBack, S::pill);
    for (int i = 0; i < keyCount; ++i) {
        // Centres the row on the widget: i = 0, 1, 2 gives x = -80, 0, 80.
        const Vector2 at{(static_cast<float>(i) - 1.0F) * keySpacing, 0.0F};
        engine::Image& slot = ScreenKit::picture(widget.transform(), numbered("KeySlot", i).c_str(),
                                                 Ui::at({0.5F, 0.5F}, at, keySize), S::emptySlot, S::key);
        // The lit key is stretched over its grey slot and starts switched off. Activating it
        // covers the slot, and deactivating it shows the empty slot again without any change of
        // picture.
        keys.emplace_back(hidden(
            ScreenKit::picture(slot.transform(), numbered("Key", i).c_str(), Ui::stretch(), S::white, S::key)
                .gameObject()));
    }
    menus.keysObj = widget.gameObject();
    return widget.gameObject();
}

void menuButtons(Transform& root, Menus& menus) {
    GameObject& group = ScreenKit::group(root, "MenuButtons");
    // Shop and Play share this placement, so only one of them should be active at a time. Play
    // therefore starts hidden, and Shop is the one that shows first.
    const Ui::Placement left = Ui::at({0.0F, 0.0F}, {S::edgeMargin, S::bottomRowY}, S::menuButton);
    engine::Button& shop =
        ScreenKit::button(group.transform(), "ShopButton", left, S::purple, "Shop", S::bodyFont);
    ScreenKit::onClick(shop, menus, &Menus::goToShop);
    menus.shopButton = shop.gameObject();
    engine::Button& back =
        ScreenKit::button(group.transform(), "GameButton", left, S::green, "Play", S::bodyFont);
    ScreenKit::onClick(back, menus, &Menus::goToGame);
    menus.gameButton = hidden(back.gameObject());

    // The Spin button sits in a group of its own, and Menus receives both. The button can then be
    // switched on its own, while hiding the parent hides it whatever its own state is.
    GameObject& jackpotParent = ScreenKit::group(group.transform(), "JackpotButtonParent");
    engine::Button& jackpot = ScreenKit::button(
        jackpotParent.transform(), "JackpotButton",
        Ui::at({1.0F, 0.0F}, {-S::edgeMargin, S::bottomRowY}, S::menuButton), S::orange, "Spin", S::bodyFont);
    ScreenKit::onClick(jackpot, menus, &Menus::openJackpot);
    menus.jackpotButton = jackpot.gameObject();
    menus.jackpotButtonParent = jackpotParent;
}

GameObject& shopMenu(Transform& root, Menus& menus) {
    GameObject& shop = ScreenKit::group(root, "ShopMenu");
    engine::Image& title =
        ScreenKit::picture(shop.transform(), "Title",
                           Ui::at({0.5F, 1.0F}, {0.0F, S::levelTextY}, shopTitleSize), S::purple, S::pill);
    ScreenKit::dropShadow(title.gameObject());
    ScreenKit::label(title.transform(), "Label", Ui::stretch(), "Kid's Room", S::headingFont, S::white, true);
    // The same group is registered with Menus here and returned for the build result, so both
    // refer to one object.
    menus.shopMenu.emplace_back(shop);
    return hidden(shop);
}

// Coin pictures that burst from a point of the screen and fly to the counter when coins are paid:
// the level's coins from the middle, the chest and jackpot prizes' second and third sets from a
// little below and above it.
void coinFlyIn(Transform& root, const char* name, Vector2 origin, MenusAnimator::CoinList& coins) {
    // The burst is only a small anchor at the origin; its coins are placed at offset zero and so
    // start stacked on that point.
    GameObject& burst = ScreenKit::group(root, name, Ui::at({0.5F, 0.5F}, origin, {10.0F, 10.0F}));
    // The styles address a child called "Image", so the picture made in the loop must keep that
    // name or the animation finds no target.
    const auto styles = ScreenAnimations::coinStyles("Image");
    for (int i = 0; i < ScreensBuilder::coinFlyCount; ++i) {
        GameObject& coin = ScreenKit::group(burst.transform(), numbered("CoinFly", i).c_str(),
                                            Ui::at({0.5F, 0.5F}, {}, coinFlySize), true);
        auto& anim = coin.addComponent<CoinAnim>();
        anim.coinImg =
            ScreenKit::picture(coin.transform(), "Image", Ui::stretch(), S::white, S::coin).gameObject();
        // Reads back the canvas group on the coin itself, so the ScreenKit::group call above has
        // to have put one there.
        anim.canvasGroup = coin.getComponent<engine::CanvasGroup>();
        anim.animator = coin.addComponent<engine::Animator>(styles);
        coins.emplace_back(anim);
    }
}

engine::ParticleSystem& confettiBurst(engine::Scene& scene, Transform& camera, const char* name, Vector3 at,
                                      float yaw, engine::ColorGradient colors, engine::Color from,
                                      engine::Color to) {
    // The emitter is a child of the camera, so its position and angles are relative to the view
    // and the burst starts at the screen's sides wherever the camera stands.
    GameObject& emitter = scene.createObject(name, &camera);
    emitter.transform().setLocalPosition(at);
    emitter.transform().setLocalEulerAngles({-70.0F, yaw, 0.0F}); // up, leaning inwards
    auto& effect = emitter.addComponent<engine::ParticleSystem>();
    effect.main.duration = 1.0F;
    // One burst for each play, and none on its own: the effect waits until something plays it.
    effect.main.looping = false;
    effect.main.playOnAwake = false;
    effect.main.startLifetime = {2.5F, 3.5F};
    effect.main.startSpeed = {3.0F, 5.0F};
    effect.main.startSize = {0.05F, 0.09F};
    effect.main.startColor = {from, to};
    effect.main.gravityModifier = 0.5F;
    // Particles already released stay in the world when the camera moves; only the emitter follows
    // it.
    effect.main.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    // With no continuous rate, the single burst at time 0 supplies all 70 particles.
    effect.emission.rateOverTime = 0.0F;
    effect.emission.bursts = {{0.0F, confettiPerSide}};
    effect.shape.angle = 20.0F;
    effect.shape.radius = 0.2F;
    effect.colorOverLifetime = std::move(colors);
    return effect;
}

void confetti(engine::Scene& scene, MiniGamesManager& loop) {
    // Without a camera there is nothing to attach the emitters to. The build goes on, and the
    // confetti list simply gains no entries.
    engine::Camera* camera = gameCamera(scene);
    if (camera == nullptr) {
        engine::Log::line("screens: no camera in the scene; the win confetti is left out");
        return;
    }
    const engine::ColorGradient fade; // colours as they are
    Transform& eye = camera->transform();
    // The two sides mirror each other: x is -1.5 and 1.5, and the yaw is 22 and -22 degrees, so
    // both lean towards the middle.
    loop.conffettiExplosion.emplace_back(
        confettiBurst(scene, eye, "ConfettiLeft", confettiLeft, confettiTilt, fade, S::coral, S::blue));
    loop.conffettiExplosion.emplace_back(
        confettiBurst(scene, eye, "ConfettiRight", confettiRight, -confettiTilt, fade, S::gold, S::green));
}

void fpsCounter(engine::Scene& scene) {
    // The counter has its own canvas with its own sort order, so it is layered independently of
    // the game's screens.
    engine::Canvas& canvas = ScreenKit::phoneCanvas(scene, "FpsCanvas", S::fpsSortOrder);
    // With the pivot at the top-left as well as the anchors, the position names the label's own
    // corner: 5 to the right and 10 down from the safe area's corner.
    const Ui::Placement corner{.anchorMin = {0.0F, 1.0F},
                               .anchorMax = {0.0F, 1.0F},
                               .position = fpsPlace,
                               .size = fpsSize,
                               .pivot = {0.0F, 1.0F}};
    engine::Text& label = ScreenKit::label(ScreenKit::safeArea(canvas), "FpsLabel", corner, "", fpsFont,
                                           S::white, false, engine::Text::Alignment::UpperLeft);
    label.gameObject().addComponent<Fps>().text = label;
}

} // namespace

// Sibling order from back to front is pickup texts, game menu, top bar, menu buttons, reward
// screens, shop, popups, coin bursts and loading menu. Moving a step here changes what covers
// what.
ScreensBuilder::Result ScreensBuilder::build(engine::Scene& scene) {
    Result result;
    Menus& menus = Menus::Instance();
    MiniGamesManager& loop = MiniGamesManager::Instance();
    // Created first because the settings button, the pickup layer and the popups are wired to
    // these components below.
    const ScreenManagers managers = createManagers(scene);

    engine::Canvas& canvas = ScreenKit::phoneCanvas(scene, "ScreenCanvas", S::canvasSortOrder);
    GameObject& root = ScreenKit::safeArea(canvas).gameObject();
    result.canvas = root;
    root.addComponent<MenusAnimator>(); // the screen animation's events go to the animator's own object

    // The first child of the root, so pickup texts are drawn beneath every other screen.
    GameObject& pickupLayer = ScreenKit::group(root.transform(), "PickupTexts");
    managers.pickups.canvasTransform = pickupLayer;
    // A scene without a camera leaves cameraTransform as it was.
    if (engine::Camera* camera = gameCamera(scene)) {
        managers.pickups.cameraTransform = camera->gameObject();
    }
    PickupTextTemplates::fill(managers.pickups);

    GameObject& gameMenu = ScreenKit::group(root.transform(), "GameMenu");
    menus.gameMenu.emplace_back(gameMenu);
    // The keys belong to this bar inside GameMenu, so they vanish with the game menu, while the
    // settings and coin bar is a sibling and can stay.
    GameObject& gameTopBar = ScreenKit::group(gameMenu.transform(), "GameTopBar");
    keysWidget(gameTopBar.transform(), menus, result.keys);
    LevelScreensBuilder::build(gameMenu.transform(), menus, loop, MiniGameRegistry::Instance());

    GameObject& bar = topBar(root.transform(), managers.settings, CoinManager::Instance());
    menuButtons(root.transform(), menus);
    result.rewardScreens = ScreenKit::group(root.transform(), "RewardScreens");
    result.shopMenu = shopMenu(root.transform(), menus);
    PopupsBuilder::build(root.transform(), menus, managers.settings);
    // Each flight list gets its own eight coins, starting at the centre, 260 below it and 260
    // above it.
    MenusAnimator& flights = MenusAnimator::Instance();
    coinFlyIn(root.transform(), "CoinBurst", {}, flights.coinObject);
    coinFlyIn(root.transform(), "CoinBurst2", {0.0F, -260.0F}, flights.coinObject2);
    coinFlyIn(root.transform(), "CoinBurst3", {0.0F, 260.0F}, flights.coinObject3);
    // Created last on this canvas, so the loading menu covers everything else here, popups and
    // flying coins included.
    menus.loadingMenu = LevelScreensBuilder::loading(root.transform());

    // The paths start at this root and follow object names, including names given in
    // LevelScreensBuilder. Renaming or moving any of these groups means changing its path here as
    // well.
    menus.animator = root.addComponent<engine::Animator>(
        ScreenAnimations::screens({.topBar = "TopBar",
                                   .waiting = "GameMenu/WaitingToPlayMenu",
                                   .win = "GameMenu/MiniGameCompletedMenu",
                                   .winPop = "GameMenu/MiniGameCompletedMenu/WinCard/Stars",
                                   .loss = "GameMenu/MiniGameFailedMenu",
                                   .lossPop = "GameMenu/MiniGameFailedMenu/LossCard/Title"}));

    // Both bars are registered because they are separate branches of the hierarchy, so adjusting
    // one would not move the other.
    iPhoneX& layout = iPhoneX::Instance();
    layout.topBar.emplace_back(bar);
    layout.topBar.emplace_back(gameTopBar);

    // Created at the scene's top level rather than under the canvas, and hidden until Menus shows
    // it.
    result.kidRoom = hidden(scene.createObject("KidRoom"));
    menus.kidRoomObject = result.kidRoom;
    confetti(scene, loop);
    // The setting is read once, during the build; changing it later neither adds nor removes the
    // counter.
    if (GameConfig::Instance().settings.showFps) {
        fpsCounter(scene);
    }
    return result;
}

} // namespace game
