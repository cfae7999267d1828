/*
 * Creates the reward managers first, then builds each reward screen and hands references to its
 * parts to the manager, or to Menus, that runs it. Control comes back later through taps, button
 * clicks and the events placed in animation clips. Managers are reached through Instance(), so
 * their components have to be added before a screen builder asks for them. Lists are filled in
 * creation order, so that an index stands for the same chest, slot or reel, and sibling order
 * decides which screen lies on top. Finished screens are left hidden until the flow opens them.
 */
#include "game/scene/RewardsBuilder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/CameraChangeView.h"
#include "game/flow/Follow3D.h"
#include "game/flow/Menus.h"
#include "game/flow/MiniGamesManager.h"
#include "game/kidroom/KidRoomManager.h"
#include "game/kidroom/KidRoomRewardObject.h"
#include "game/kit/ScreenKit.h"
#include "game/kit/ScreenStyle.h"
#include "game/kit/ShownWithSet.h"
#include "game/rewards/BoxManager.h"
#include "game/rewards/Chest.h"
#include "game/rewards/ChestButton.h"
#include "game/rewards/ChestRoomModel.h"
#include "game/rewards/Jackpot.h"
#include "game/rewards/JackpotPrize.h"
#include "game/rewards/KeyAnimator.h"
#include "game/rewards/KeyImg.h"
#include "game/rewards/KeyManager.h"
#include "game/rewards/OneTimeOffer.h"
#include "game/rewards/SmallChestManager.h"
#include "game/scene/KidRoomShopBuilder.h"

#include <array>
#include <memory>
#include <string>

namespace game {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::GameObject;
using engine::Transform;
using engine::Ui;
using engine::Vector2;
using engine::Vector3;
using S = ScreenStyle;

namespace {

// Designer values of the reward screens.
const std::vector<int> chestCoins{50, 75, 100, 125, 150, 200, 250, 300}; // one fewer than the chests
// Five amounts for the six chests of smallChestCount, again one fewer than the chests.
const std::vector<int> smallChestCoins{60, 90, 120, 160, 220};
// The differences between neighbours are the real chances: 40, 10, 5 and 10, which leaves 35 in
// 100 outside all four bands. Keep the values rising and at most 100; raising one bound also
// narrows the band after it.
const std::vector<int> jackpotOdds{40, 50, 55, 65}; // cumulative out of 100: small, large, object, match
// One entry for each of the three reels that jackpot() builds, 0.4 apart from left to right.
const std::vector<float> reelDelays{0.6F, 1.0F, 1.4F};
const engine::Color rewardShade =
    engine::Color::hex(0x1E1B2E, 0.85F);    // the screen behind must not read through
constexpr float chestRoomDepth = 8.6F;      // nine chests in three rows fit a phone's width
constexpr float smallChestRoomDepth = 7.6F; // two rows
constexpr Vector2 chestRewardSize{260.0F, 260.0F};
constexpr Vector2 chestTagSize{150.0F, 64.0F};
constexpr Vector2 extraKeysSize{900.0F, 400.0F};
// Shared by the extra-keys offer and the Continue panel, which take the same rectangle in turn.
constexpr float extraKeysY = 200.0F; // under the front row's rewards
// Sets both the length of the widget's clip and the moment of its hiding event. Keep it above the
// 0.9 seconds of the banner's own clip, or the key's swing is cut off.
constexpr float keyFoundSeconds = 1.6F;
constexpr Vector2 keyFoundPanelSize{520.0F, 130.0F};
constexpr Vector2 offerSlot{300.0F, 520.0F};
constexpr Vector2 reelSize{230.0F, 420.0F};
// Distance between reel centres, which stand at -260, 0 and 260. With reels 230 wide this leaves
// 30 between neighbours.
constexpr float reelGap = 260.0F;
// Read with symbolSprites by the same symbol index, so reorder both together. The first two
// symbols share the coin sprite and differ only in tint, gold against orange.
const std::array<engine::Color, Jackpot::symbolCount> symbolColors{S::gold, S::orange, S::purple, S::coral};
const std::array<const char*, Jackpot::symbolCount> symbolSprites{S::coin, S::coin, S::star, S::heart};

// numbered("Reel", 2) gives "Reel2". The result is a temporary: calling c_str() on it is fine
// within one call, but a name needed in later statements must be kept in a variable, as
// oneTimeOffer() does with buyName.
std::string numbered(const char* name, int i) {
    return name + std::to_string(i);
}

// Returns the object it was given, so that a screen can be switched off and stored in one
// expression once its children are in place.
GameObject& hidden(GameObject& object) {
    object.setActive(false);
    return object;
}

// Scales x and y alike and leaves z at 1, as flat interface elements need.
Vector3 uniform(float s) {
    return {s, s, 1.0F};
}

// A controller that rests, and plays `clip` each time `trigger` fires.
std::shared_ptr<AnimatorController> onTrigger(const char* name, const char* trigger, AnimationClip clip) {
    // The trigger's name is also the state's name, so "anim" stands for both. No transition leads
    // back to Idle, so a clip passed in should end in the resting pose, as those from pop() do.
    auto controller = std::make_shared<AnimatorController>(name);
    controller->addState("Idle");
    controller->addState(trigger, std::move(clip));
    controller->addAnyStateTransition(trigger).whenTrigger(trigger);
    return controller;
}

// Grows the child at `path` to `peak` at half time and brings it back to full size. For example,
// 0.5 seconds and a peak of 1.3 give scale 1 at 0, 1.3 at 0.25 and 1 at 0.5. The path is relative
// to the object that carries the animator.
AnimationClip pop(const char* name, const std::string& path, float seconds, float peak) {
    AnimationClip clip(name, seconds);
    clip.addLocalScale(path,
                       {{0.0F, uniform(1.0F)}, {seconds * 0.5F, uniform(peak)}, {seconds, uniform(1.0F)}});
    return clip;
}

// A video button whose veil the level loop shows while no video is ready.
ScreenKit::VideoButton videoButton(Transform& parent, const char* name, const Ui::Placement& placement,
                                   engine::Color color, std::string text, float fontSize) {
    const ScreenKit::VideoButton button =
        ScreenKit::videoButton(parent, name, placement, color, std::move(text), fontSize);
    // Registering here means a caller gets the veil handled without further work. It also means
    // MiniGamesManager has to exist before the first video button is built.
    MiniGamesManager::Instance().moviesNotAvailable.emplace_back(button.unavailable);
    return button;
}

void title(Transform& screen, const char* text) {
    engine::Text& label =
        ScreenKit::label(screen, "Title", Ui::at({0.5F, 1.0F}, {0.0F, -300.0F}, {1000.0F, 120.0F}), text,
                         S::headingFont, S::white, true);
    ScreenKit::dropShadow(label.gameObject());
}

// The order of the calls is the order of the layers: backdrop, shade, then the title. Callers add
// their own content afterwards, so it lies above the shade.
GameObject& screenWithTitle(Transform& screens, const char* name, const char* text) {
    GameObject& screen = ScreenKit::group(screens, name);
    ScreenKit::backdrop(screen.transform());
    // Darker than a popup's: the level behind is busy and the reward must stand out.
    ScreenKit::picture(screen.transform(), "Shade", Ui::stretch(), rewardShade);
    title(screen.transform(), text);
    return screen;
}

// A chest room's interface: it lies over the room's 3D set, so it has no backdrop and lets taps
// through to the chests.
GameObject& overlayWithTitle(Transform& screens, const char* name, const char* text) {
    GameObject& overlay = ScreenKit::group(screens, name);
    title(overlay.transform(), text);
    return overlay;
}

// The chest rooms stand in front of the game camera, wherever the level left it.
Transform* gameCamera() {
    // A missing camera is not fatal: both rooms pass the null on to ChestRoomModel::build and are
    // still created.
    engine::Camera* camera = CameraChangeView::Instance().cam.get();
    if (camera == nullptr) {
        engine::Log::line("rewards: no game camera; the chest rooms stand at the scene's origin");
        return nullptr;
    }
    return &camera->transform();
}

// A small room's marker: a tag on the chest's front.
GameObject& chestTag(Transform& reward, const char* name, engine::Color color) {
    return ScreenKit::picture(reward, name, Ui::at({0.5F, 0.5F}, {0.0F, -20.0F}, chestTagSize), color,
                              S::pill)
        .gameObject();
}

// What shows where a chest stood once its clip has run: its coins or its kid-room object. It keeps
// to the chest's place on the screen.
GameObject& chestReward(Transform& overlay, const std::string& name, const ChestModel::Built& built) {
    // The follower stays active while its two possible contents, coins and object, start hidden;
    // the chest receives references to both. It is returned so that the small chest room can hang
    // its tags on it and have them move along.
    GameObject& follower = ScreenKit::group(overlay, name.c_str(), Ui::at({0.5F, 0.5F}, {}, chestRewardSize));
    follower.addComponent<Follow3D>().objectToFollow = built.rewardAnchor;
    Chest& chest = built.chest;
    GameObject& coins = hidden(ScreenKit::group(follower.transform(), "CoinReward"));
    ScreenKit::picture(coins.transform(), "Coin", Ui::at({0.5F, 0.5F}, {0.0F, 30.0F}, {130.0F, 130.0F}),
                       S::white, S::coin);
    engine::Text& amount =
        ScreenKit::label(coins.transform(), "Amount", Ui::at({0.5F, 0.5F}, {0.0F, -75.0F}, {260.0F, 80.0F}),
                         "", S::buttonFont, S::gold, true);
    ScreenKit::dropShadow(amount.gameObject());
    // The amount starts as an empty text; the chest holds the reference through which it can be
    // filled.
    chest.priceText.emplace_back(amount);
    chest.textReward = coins;
    KidRoomRewardObject& object =
        KidRoomShopBuilder::rewardPreview(follower.transform(), "ObjectReward", {}, chestRewardSize);
    object.gameObject().setActive(false);
    chest.shopObjReward = object;
    return follower;
}

// Places a button `y` above the parent's bottom edge and binds it to a method of `target`. C is
// deduced from both the target and the method pointer, so they must name the same class; a method
// inherited from a base class would not compile without a cast.
template <class C>
engine::Button& bottomButton(Transform& parent, const char* name, float y, engine::Color color,
                             const char* text, C& target, void (C::*operation)()) {
    engine::Button& button = ScreenKit::button(parent, name, Ui::at({0.5F, 0.0F}, {0.0F, y}, S::button),
                                               color, text, S::buttonFont);
    ScreenKit::onClick(button, target, operation);
    return button;
}

} // namespace

// Menus must exist before this call, and the parts of the game screens that Menus refers to should
// be set by then: the keys widget, the level-completed menu and the jackpot button are each
// tested, and what depends on a missing one is left out or placed elsewhere.
void RewardsBuilder::build(engine::Scene& scene, Transform& screens, const ObjectList& hudKeys) {
    GameObject& root = scene.createObject("Rewards");
    for (const char* name : {"KeyManager", "SmallChestManager", "BoxManager", "OneTimeOffer", "Jackpot"}) {
        scene.createObject(name, &root.transform());
    }
    Transform& managers = root.transform();
    // The child indexes follow the list of names above, so 0 is KeyManager and 4 is Jackpot. A
    // name inserted in the middle shifts the later ones and would put components on the wrong
    // objects.
    managers.child(0)->gameObject().addComponent<KeyManager>().keysImg = hudKeys;
    managers.child(1)->gameObject().addComponent<SmallChestManager>();
    managers.child(2)->gameObject().addComponent<BoxManager>();
    managers.child(3)->gameObject().addComponent<OneTimeOffer>();
    managers.child(4)->gameObject().addComponent<Jackpot>();

    Menus& menus = Menus::Instance();
    // This goes first because its banner must lie under the reward screens, and later siblings are
    // drawn over earlier ones. The screens below are then added on top of it.
    keyCounter(scene, managers, screens, menus);
    chestRoom(scene, screens, menus);
    smallChestRoom(scene, screens);
    backpack(screens, menus);
    oneTimeOffer(screens);
    jackpot(screens, menus);
}

// The keys widget pops when a key is found, and a "Key found!" banner stands over the level's title
// for a moment without taking the level's taps; the widget's clip shows and hides it through its
// events, and the banner pops in each time it shows (its animator starts over).
void RewardsBuilder::keyCounter(engine::Scene& scene, Transform& managers, Transform& screens, Menus& menus) {
    // Without the widget a KeyAnimator is still created, so the component exists, but its keyMenu
    // and animator are left unset. The new object is added after build() has used the child
    // indexes, so it does not disturb them.
    if (!menus.keysObj) {
        engine::Log::line("rewards: no keys widget; a found key is not announced");
        scene.createObject("KeyAnimator", &managers).addComponent<KeyAnimator>();
        return;
    }
    GameObject& widget = *menus.keysObj;
    // The component sits on the same object as the animator added at the end, whose clip carries
    // the menuTrue and menuFalse events, and it holds the panel as keyMenu.
    auto& counter = widget.addComponent<KeyAnimator>();
    // Among the reward screens: over the game screens' level title, under every reward screen.
    GameObject& panel =
        ScreenKit::group(screens, "KeyFoundPanel", Ui::at({0.5F, 1.0F}, {0.0F, -300.0F}, keyFoundPanelSize));
    ScreenKit::picture(panel.transform(), "Back", Ui::stretch(), S::ink, S::rounded);
    ScreenKit::picture(panel.transform(), "Key", Ui::at({0.0F, 0.5F}, {80.0F, 0.0F}, {100.0F, 100.0F}),
                       S::gold, S::key);
    ScreenKit::label(panel.transform(), "Text", Ui::at({1.0F, 0.5F}, {-200.0F, 0.0F}, {370.0F, 90.0F}),
                     "Key found!", S::buttonFont, S::gold, true);
    AnimationClip appear("appear", 0.9F);
    // The empty path animates the panel itself: it starts at 0.3, overshoots to 1.1 at 0.18
    // seconds and settles at 1 by 0.28. The key goes on swinging 15 degrees each way until 0.9,
    // and the banner then stands still until it is hidden at 1.6.
    appear.addLocalScale("", {{0.0F, uniform(0.3F)}, {0.18F, uniform(1.1F)}, {0.28F, uniform(1.0F)}});
    appear.addLocalEulerAngles("Key", {{0.0F, Vector3{}},
                                       {0.3F, Vector3{0.0F, 0.0F, -15.0F}},
                                       {0.6F, Vector3{0.0F, 0.0F, 15.0F}},
                                       {0.9F, Vector3{}}});
    auto appearing = std::make_shared<AnimatorController>("keyFoundPanel");
    appearing->addState("Appear", std::move(appear));
    panel.addComponent<engine::Animator>(appearing);
    counter.keyMenu = hidden(panel);
    // The widget's own pop is over after 0.4 seconds. The clip runs on to keyFoundSeconds so that
    // the hiding event falls at its end; a shorter clip would not reach that event.
    AnimationClip found("found", keyFoundSeconds);
    found.addLocalScale("", {{0.0F, uniform(1.0F)}, {0.2F, uniform(1.25F)}, {0.4F, uniform(1.0F)}});
    found.addEvent(0.0F, "menuTrue");
    found.addEvent(keyFoundSeconds, "menuFalse");
    counter.animator = widget.addComponent<engine::Animator>(onTrigger("keyFound", "anim", std::move(found)));
}

void RewardsBuilder::chestRoom(engine::Scene& scene, Transform& screens, Menus& menus) {
    KeyManager& keys = KeyManager::Instance();
    keys.prizesAmount = chestCoins;
    GameObject& overlay = overlayWithTitle(screens, "ChestMenu", "Open the chests!");
    // The room is built with chestCount chests and the loop below indexes up to that same count,
    // so both must use the one constant.
    const ChestRoomModel::Room model = ChestRoomModel::build(scene, gameCamera(), "ChestRoom", chestCount,
                                                             "Chest", "ChestButton", chestRoomDepth);
    for (int i = 0; i < chestCount; ++i) {
        const ChestModel::Built& built = model.chests[static_cast<std::size_t>(i)];
        chestReward(overlay.transform(), numbered("ChestReward", i), built);
        // The handler keeps a Ref and tests it at each tap, so a tap that arrives after the chest
        // is gone does nothing.
        const engine::Ref<Chest> chest(built.chest);
        built.button.onTap = [chest] {
            if (chest) {
                chest->openChest();
            }
        };
        keys.chests.emplace_back(built.chest);
    }
    // The lambda runs at once, only to add an event to the clip before it is moved into the
    // controller. The event comes at 0.35 seconds, when the key is back at full size. One
    // controller serves all the slots, as the path "Key" is found under each slot separately.
    const auto used = onTrigger("keyUsed", "anim", [] {
        AnimationClip clip = pop("used", "Key", 0.35F, 1.4F);
        clip.addEvent(0.35F, "deactivateKey");
        return clip;
    }());
    for (int i = 0; i < KeyManager::maxKeys; ++i) {
        // The offsets are -150, 0 and 150 for slots 0, 1 and 2. Subtracting 1 centres a row of
        // three; another value of maxKeys needs another offset.
        GameObject& slot = ScreenKit::group(
            overlay.transform(), numbered("KeyPicture", i).c_str(),
            Ui::at({0.5F, 1.0F}, {(static_cast<float>(i) - 1.0F) * 150.0F, -430.0F}, {120.0F, 120.0F}));
        // The empty slot lies under the gold key in the same rectangle, so it is what remains
        // visible once the gold picture is switched off.
        ScreenKit::picture(slot.transform(), "Slot", Ui::stretch(), S::emptySlot, S::key);
        auto& picture = slot.addComponent<KeyImg>();
        picture.key =
            ScreenKit::picture(slot.transform(), "Key", Ui::stretch(), S::gold, S::key).gameObject();
        picture.animator = slot.addComponent<engine::Animator>(used);
        keys.keyImg.emplace_back(picture);
    }
    extraKeys(overlay.transform(), menus);
    // KeyManager knows one room object: the interface comes and goes with the 3D set.
    model.room.addComponent<ShownWithSet>().companions.emplace_back(hidden(overlay));
    // Set and interface both start hidden, so they already agree before the room is first shown.
    keys.chestMenu = hidden(model.room);
}

// Builds two panels in the same place at the bottom of the room: the offer of more keys for a
// video, and a plain Continue. Both are stored hidden in Menus, which should show one at a time as
// they overlap. Declining and continuing both end in KeyManager::closeChestMenu.
void RewardsBuilder::extraKeys(Transform& room, Menus& menus) {
    KeyManager& keys = KeyManager::Instance();
    GameObject& offer =
        ScreenKit::group(room, "ExtraKeysMenu", Ui::at({0.5F, 0.0F}, {0.0F, extraKeysY}, extraKeysSize));
    const auto more =
        videoButton(offer.transform(), "MoreKeysButton", Ui::at({0.5F, 1.0F}, {0.0F, -90.0F}, S::bigButton),
                    S::orange, "3 more keys", S::buttonFont);
    ScreenKit::onClick(more.button, menus, &Menus::chestVideo);
    engine::Button& decline =
        Ui::createButton(offer.transform(), "NoThanksKeysButton",
                         Ui::at({0.5F, 0.0F}, {0.0F, 90.0F}, {400.0F, 100.0F}), S::clear);
    ScreenKit::label(decline.transform(), "Label", Ui::stretch(), "No thanks", S::bodyFont, S::white, true);
    ScreenKit::onClick(decline, keys, &KeyManager::closeChestMenu);
    // The decline button is hidden on its own as well as with its panel, so showing the offer does
    // not reveal it; it has to be activated separately.
    menus.noThanksKeyButton = hidden(decline.gameObject());
    menus.extraKeysMenu = hidden(offer);
    GameObject& next =
        ScreenKit::group(room, "ExtraKeysNext", Ui::at({0.5F, 0.0F}, {0.0F, extraKeysY}, extraKeysSize));
    bottomButton(next.transform(), "ChestRoomContinueButton", 200.0F, S::green, "Continue", keys,
                 &KeyManager::closeChestMenu);
    menus.extraKeysNext = hidden(next);
}

// Unlike the key room, a tap here goes to the manager with the chest's index and not to the chest.
// The lists of buttons, free tags, video tags and chests each gain one entry per pass, so index 3
// means SmallChest3 in all of them.
void RewardsBuilder::smallChestRoom(engine::Scene& scene, Transform& screens) {
    SmallChestManager& room = SmallChestManager::Instance();
    room.prizesAmount = smallChestCoins;
    GameObject& overlay = overlayWithTitle(screens, "SmallChestMenu", "Pick a chest!");
    const ChestRoomModel::Room model =
        ChestRoomModel::build(scene, gameCamera(), "SmallChestRoom", smallChestCount, "SmallChest",
                              "SmallChestButton", smallChestRoomDepth);
    for (int i = 0; i < smallChestCount; ++i) {
        const ChestModel::Built& built = model.chests[static_cast<std::size_t>(i)];
        GameObject& reward = chestReward(overlay.transform(), numbered("SmallChestReward", i), built);
        const engine::Ref<SmallChestManager> manager(room);
        // `i` is captured by value, so each button keeps its own index after the loop has moved
        // on.
        built.button.onTap = [manager, i] {
            if (manager) {
                manager->clickChest(i);
            }
        };
        room.chestButtons.emplace_back(built.button.gameObject());
        // Both tags are built on the same spot of each chest and neither is hidden here; the
        // manager holds them in separate lists to choose between them.
        GameObject& free = chestTag(reward.transform(), "Free", S::green);
        ScreenKit::label(free.transform(), "Label", Ui::stretch(), "Free", S::smallFont, S::white, true);
        room.openChestButtons.emplace_back(free);
        GameObject& video = chestTag(reward.transform(), "Video", S::orange);
        ScreenKit::picture(video.transform(), "Play", Ui::at({0.5F, 0.5F}, {}, S::videoBadge), S::white,
                           S::play);
        room.videoChestButtons.emplace_back(video);
        room.chests.emplace_back(built.chest);
    }
    room.continueButton = hidden(bottomButton(overlay.transform(), "SmallChestContinueButton", 300.0F,
                                              S::green, "Continue", room, &SmallChestManager::closeChestMenu)
                                     .gameObject());
    // The manager has a field for the interface and another for the 3D set, so no ShownWithSet
    // links them here; whoever opens the room must switch both.
    room.chestMenuUI = hidden(overlay);
    room.chestMenu = hidden(model.room);
}

void RewardsBuilder::backpack(Transform& screens, Menus& menus) {
    BoxManager& box = BoxManager::Instance();
    // With the keys on the game screens' top bar, under every reward screen.
    Transform& bar = menus.keysObj && menus.keysObj->transform().parent() != nullptr
                         ? *menus.keysObj->transform().parent()
                         : screens;
    GameObject& widget =
        ScreenKit::group(bar, "Backpack", Ui::at({0.0F, 1.0F}, {150.0F, -420.0F}, {170.0F, 200.0F}));
    // The bag is a group of its own beside the percentage, so the pop clip, which targets "Bag",
    // enlarges the bag and leaves the text steady.
    GameObject& bag =
        ScreenKit::group(widget.transform(), "Bag", Ui::at({0.5F, 1.0F}, {0.0F, -60.0F}, {120.0F, 120.0F}));
    ScreenKit::picture(bag.transform(), "Pack", Ui::stretch(), S::blue, S::rounded);
    engine::Image& dark =
        ScreenKit::picture(bag.transform(), "Empty", Ui::at({0.5F, 0.0F}, {0.0F, 15.0F}, {120.0F, 100.0F}),
                           S::ink.withAlpha(0.6F));
    // With the pivot on the lower edge, a change of the veil's height or vertical scale moves only
    // its top, so the dark part shrinks or grows from the bottom of the bag.
    dark.rectTransform()->pivot = {0.5F, 0.0F};
    box.blackFill.emplace_back(*dark.rectTransform());
    ScreenKit::picture(bag.transform(), "Pocket", Ui::at({0.5F, 0.0F}, {0.0F, 30.0F}, {80.0F, 40.0F}),
                       S::purple, S::rounded);
    box.backpackAnimator.emplace_back(
        widget.addComponent<engine::Animator>(onTrigger("backpack", "anim", pop("full", "Bag", 0.5F, 1.3F))));
    engine::Text& percent = ScreenKit::label(widget.transform(), "Percentage",
                                             Ui::at({0.5F, 0.0F}, {0.0F, 30.0F}, {170.0F, 60.0F}), "%0",
                                             S::smallFont, S::white, true);
    ScreenKit::outline(percent.gameObject());
    box.percentageFilledText.emplace_back(percent);
    menus.watchAndGetObject = widget;
    // The percentage and the video button below go into two opposite lists of Menus, with the
    // button starting hidden and the percentage visible.
    menus.notVideoBoxObjects.emplace_back(percent.gameObject());
    // The video button lives on the level-completed menu. If that menu is absent, no button is
    // made and nothing is added to videoBoxObjects.
    if (menus.miniGameCompletedMenu) {
        const auto open = videoButton(menus.miniGameCompletedMenu->transform(), "BackpackVideoButton",
                                      Ui::at({0.5F, 0.5F}, {0.0F, -520.0F}, S::bigButton), S::blue,
                                      "Open backpack", S::buttonFont);
        ScreenKit::onClick(open.button, menus, &Menus::watchAndGetVideo);
        menus.videoBoxObjects.emplace_back(hidden(open.button.gameObject()));
    }
    GameObject& prize = screenWithTitle(screens, "WatchAndGetMenu", "Backpack prize!");
    box.watchAndGetPrize =
        KidRoomShopBuilder::rewardPreview(prize.transform(), "Prize", {0.0F, 60.0F}, {520.0F, 520.0F});
    bottomButton(prize.transform(), "BackpackCollectButton", 420.0F, S::green, "Collect", menus,
                 &Menus::watchAndGetClose);
    menus.watchAndGetMenu = hidden(prize);
}

void RewardsBuilder::oneTimeOffer(Transform& screens) {
    OneTimeOffer& offer = OneTimeOffer::Instance();
    KidRoomManager& room = KidRoomManager::Instance();
    GameObject& popup = screenWithTitle(screens, "OneTimeOfferMenu", "Special offer!");
    const auto taken = onTrigger("taken", "anim", pop("taken", "Tick", 0.4F, 1.4F));
    // This list belongs to KidRoomManager, so it is emptied first; otherwise earlier entries would
    // push the previews out of step with the offer slots.
    room.oneTimeOfferRewards.clear();
    for (int slot = 0; slot < KidRoomManager::offerCount; ++slot) {
        // The cards stand at -330, 0 and 330. Being 300 wide they leave gaps of 30, and the row is
        // centred only for three offers.
        const Vector2 at{(static_cast<float>(slot) - 1.0F) * 330.0F, 60.0F};
        GameObject& card =
            ScreenKit::card(popup.transform(), numbered("Offer", slot).c_str(), offerSlot, at, S::cream);
        room.oneTimeOfferRewards.emplace_back(
            KidRoomShopBuilder::rewardPreview(card.transform(), "Preview", {0.0F, 80.0F}, {260.0F, 260.0F}));
        const Ui::Placement buyAt = Ui::at({0.5F, 0.0F}, {0.0F, 80.0F}, {260.0F, 110.0F});
        const std::string buyName = numbered("OfferBuy", slot);
        engine::Button* buy = nullptr;
        if (slot == OneTimeOffer::videoSlot) {
            // The address may outlive the temporary VideoButton because its `button` member is a
            // reference to the engine's object, not a copy inside the struct.
            buy =
                &videoButton(card.transform(), buyName.c_str(), buyAt, S::orange, "Free", S::bodyFont).button;
        } else {
            buy = &ScreenKit::button(card.transform(), buyName.c_str(), buyAt, S::green, "", S::bodyFont);
            // A price is stored only for slots that are not the video slot, so positions in
            // priceText do not match slot numbers after that slot. The lookup relies on the
            // button's text child being named "Label".
            offer.priceText.emplace_back(
                *buy->transform().find("Label")->gameObject().getComponent<engine::Text>());
        }
        const engine::Ref<OneTimeOffer> ref(offer);
        buy->onClick.addListener([ref, slot] {
            if (ref) {
                ref->clickButton(slot);
            }
        });
        offer.buttonOffer.emplace_back(buy->gameObject());
        // The mark uses the button's own placement, so it covers exactly the spot where the price
        // was. It starts hidden, and its Tick pops when "anim" is triggered.
        GameObject& mark = ScreenKit::group(card.transform(), "Purchased", buyAt);
        ScreenKit::picture(mark.transform(), "Tick", Ui::stretch(), S::green.withAlpha(0.85F), S::rounded);
        ScreenKit::label(mark.transform(), "Label", Ui::stretch(), "Yours!", S::bodyFont, S::white, true);
        mark.addComponent<engine::Animator>(taken);
        offer.purchasedOffer.emplace_back(hidden(mark));
    }
    bottomButton(popup.transform(), "OfferCloseButton", 300.0F, S::blue, "Close", offer,
                 &OneTimeOffer::closeOneTimeOffer);
    offer.oneTimeOfferMenu = hidden(popup);
}

// Builds three reels of three windows and hands Jackpot the parts in reel order, while the video
// and close buttons go through Menus. The odds and delays are set first, from the values at the
// top.
void RewardsBuilder::jackpot(Transform& screens, Menus& menus) {
    Jackpot& machine = Jackpot::Instance();
    machine.prizeProbability = jackpotOdds;
    machine.spinDelay = reelDelays;
    GameObject& popup = screenWithTitle(screens, "JackpotMenu", "Daily spin");
    GameObject& frame =
        ScreenKit::card(popup.transform(), "Machine", {880.0F, 620.0F}, {0.0F, 120.0F}, S::purple);
    machine.jackpotAnimator =
        frame.addComponent<engine::Animator>(onTrigger("machine", "anim", pop("spin", "Reels", 0.4F, 1.05F)));
    GameObject& reels = ScreenKit::group(frame.transform(), "Reels");
    for (int reel = 0; reel < 3; ++reel) {
        GameObject& column = ScreenKit::group(
            reels.transform(), numbered("Reel", reel).c_str(),
            Ui::at({0.5F, 0.5F}, {(static_cast<float>(reel) - 1.0F) * reelGap, 0.0F}, reelSize));
        ScreenKit::picture(column.transform(), "Window", Ui::stretch(), S::cream, S::rounded);
        GameObject& strip = ScreenKit::group(column.transform(), "Strip");
        for (int row = 0; row < 3; ++row) {
            // Rows 0, 1 and 2 stand at 135, 0 and -135. Each window is 120 high, so they are 15
            // apart and fit the reel's height of 420.
            GameObject& window = ScreenKit::group(
                strip.transform(), numbered("Symbol", row).c_str(),
                Ui::at({0.5F, 0.5F}, {0.0F, (1.0F - static_cast<float>(row)) * 135.0F}, {120.0F, 120.0F}));
            auto& display = window.addComponent<JackpotPrize>();
            display.number = reel;
            // Only the middle row is marked as the prize row; the rows above and below are built
            // the same way but do not carry the flag.
            display.prize = row == 1;
            for (int symbol = 0; symbol < Jackpot::symbolCount; ++symbol) {
                // Each window stacks all symbols in one place, all hidden, and their position in
                // the list is the symbol's index. JackpotPrize has to reveal one for the window to
                // show anything.
                display.prizes.emplace_back(
                    hidden(ScreenKit::picture(window.transform(), numbered("S", symbol).c_str(),
                                              Ui::stretch(), symbolColors[static_cast<std::size_t>(symbol)],
                                              symbolSprites[static_cast<std::size_t>(symbol)])
                               .gameObject()));
            }
        }
        // onTrigger() is not enough here, because a reel also needs a way back to Idle: "reset"
        // returns it from any state. Each reel has its own trigger, "anim0" to "anim2", so reels
        // can be started at different moments.
        auto controller = std::make_shared<AnimatorController>("reel");
        controller->addState("Idle");
        controller->addAnyStateTransition("Idle").whenTrigger("reset");
        AnimationClip roll(numbered("anim", reel), 0.5F);
        // The strip rises from 120 below its place, overshoots by 20 at 0.35 seconds and settles
        // at 0.5. Only the strip moves; the cream window behind it stays still.
        roll.addLocalPosition(
            "Strip",
            {{0.0F, Vector3{0.0F, -120.0F, 0.0F}}, {0.35F, Vector3{0.0F, 20.0F, 0.0F}}, {0.5F, Vector3{}}});
        controller->addState(numbered("anim", reel), std::move(roll));
        controller->addAnyStateTransition(numbered("anim", reel)).whenTrigger(numbered("anim", reel));
        machine.spinAnimator.emplace_back(column.addComponent<engine::Animator>(controller));
    }
    GameObject& controls = ScreenKit::group(popup.transform(), "Controls",
                                            Ui::at({0.5F, 0.0F}, {0.0F, 420.0F}, {900.0F, 300.0F}));
    // Ready and Wait share one group, with their buttons at the same height, so only one should be
    // active at a time. Jackpot keeps them in separate lists, and the whole group in `buttons` so
    // that both can be switched off together.
    GameObject& ready = ScreenKit::group(controls.transform(), "Ready");
    bottomButton(ready.transform(), "SpinButton", 150.0F, S::green, "Spin!", machine, &Jackpot::spinJackpot);
    machine.spinReadyObjects.emplace_back(ready);
    GameObject& wait = ScreenKit::group(controls.transform(), "Wait");
    const auto video =
        videoButton(wait.transform(), "SpinVideoButton", Ui::at({0.5F, 0.0F}, {0.0F, 150.0F}, S::bigButton),
                    S::orange, "Spin again", S::buttonFont);
    ScreenKit::onClick(video.button, menus, &Menus::jackpotVideo);
    machine.timerText.emplace_back(ScreenKit::label(wait.transform(), "Timer",
                                                    Ui::at({0.5F, 1.0F}, {0.0F, 0.0F}, {800.0F, 70.0F}), "",
                                                    S::bodyFont, S::white, true));
    machine.spinWaitObjects.emplace_back(wait);
    machine.buttons.emplace_back(controls);
    machine.coinRewardText.emplace_back(ScreenKit::label(
        popup.transform(), "CoinReward", Ui::at({0.5F, 0.5F}, {0.0F, -260.0F}, {600.0F, 100.0F}), "",
        S::bannerFont, S::gold, true));
    bottomButton(popup.transform(), "JackpotCloseButton", 140.0F, S::blue, "Close", menus,
                 &Menus::closeJackpot);
    menus.jackpotMenu = hidden(popup);
    // The pulse is optional and depends on the button existing. It uses a bool instead of a
    // trigger, so the label keeps its Pulse state while "anim" is true and returns to Still when
    // it turns false. The scale begins and ends at 1, which lets the clip repeat without a jump.
    if (menus.jackpotButton) {
        auto controller = std::make_shared<AnimatorController>("jackpotButton");
        controller->addState("Still");
        AnimationClip pulse("pulse", 1.0F, true);
        pulse.addLocalScale("Label", {{0.0F, uniform(1.0F)}, {0.5F, uniform(1.15F)}, {1.0F, uniform(1.0F)}});
        controller->addState("Pulse", std::move(pulse));
        controller->addTransition("Still", "Pulse").whenBool("anim", true);
        controller->addTransition("Pulse", "Still").whenBool("anim", false);
        machine.jackpotButtonAnimator = menus.jackpotButton->addComponent<engine::Animator>(controller);
    }
}

} // namespace game
