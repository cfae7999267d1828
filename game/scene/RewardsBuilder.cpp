#include "game/scene/RewardsBuilder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/Menus.h"
#include "game/flow/MiniGamesManager.h"
#include "game/kidroom/KidRoomManager.h"
#include "game/kidroom/KidRoomRewardObject.h"
#include "game/kit/ScreenKit.h"
#include "game/kit/ScreenStyle.h"
#include "game/rewards/BoxManager.h"
#include "game/rewards/Chest.h"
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
const std::vector<int> smallChestCoins{60, 90, 120, 160, 220};
const std::vector<int> jackpotOdds{40, 50, 55, 65}; // cumulative out of 100: small, large, object, match
const std::vector<float> reelDelays{0.6F, 1.0F, 1.4F};
const engine::Color rewardShade =
    engine::Color::hex(0x1E1B2E, 0.85F); // the screen behind must not read through
constexpr Vector2 chestTileSize{270.0F, 270.0F};
constexpr float chestGap = 300.0F;
constexpr Vector2 offerSlot{300.0F, 520.0F};
constexpr Vector2 reelSize{230.0F, 420.0F};
constexpr float reelGap = 260.0F;
const std::array<engine::Color, Jackpot::symbolCount> symbolColors{S::gold, S::orange, S::purple, S::coral};
const std::array<const char*, Jackpot::symbolCount> symbolSprites{S::coin, S::coin, S::star, S::heart};

std::string numbered(const char* name, int i) {
    return name + std::to_string(i);
}

GameObject& hidden(GameObject& object) {
    object.setActive(false);
    return object;
}

Vector3 uniform(float s) {
    return {s, s, 1.0F};
}

// A controller that rests, and plays `clip` each time `trigger` fires.
std::shared_ptr<AnimatorController> onTrigger(const char* name, const char* trigger, AnimationClip clip) {
    auto controller = std::make_shared<AnimatorController>(name);
    controller->addState("Idle");
    controller->addState(trigger, std::move(clip));
    controller->addAnyStateTransition(trigger).whenTrigger(trigger);
    return controller;
}

AnimationClip pop(const char* name, const std::string& path, float seconds, float peak) {
    AnimationClip clip(name, seconds);
    clip.addLocalScale(path,
                       {{0.0F, uniform(1.0F)}, {seconds * 0.5F, uniform(peak)}, {seconds, uniform(1.0F)}});
    return clip;
}

// The chest's lid pops, the chest bursts and gives way to its reward.
std::shared_ptr<AnimatorController> chestOpening() {
    AnimationClip clip = pop("open", "ChestBody", 0.45F, 1.25F);
    clip.addEvent(0.3F, "explosion");
    clip.addEvent(0.35F, "showReward");
    clip.addEvent(0.35F, "deactivateChest");
    return onTrigger("chest", "openChest", std::move(clip));
}

// A chest drawn from boxes: body, lid band and lock.
GameObject& chestBody(Transform& tile) {
    GameObject& body =
        ScreenKit::group(tile, "ChestBody", Ui::at({0.5F, 0.5F}, {0.0F, 10.0F}, {200.0F, 170.0F}));
    ScreenKit::picture(body.transform(), "Box", Ui::stretch(), engine::Color::hex(0xB0703C), S::rounded);
    ScreenKit::picture(body.transform(), "Lid", Ui::at({0.5F, 1.0F}, {0.0F, -35.0F}, {200.0F, 70.0F}),
                       engine::Color::hex(0x8A5228), S::rounded);
    ScreenKit::picture(body.transform(), "Band", Ui::at({0.5F, 0.5F}, {}, {36.0F, 170.0F}), S::gold);
    ScreenKit::picture(body.transform(), "Lock", Ui::at({0.5F, 1.0F}, {0.0F, -70.0F}, {54.0F, 54.0F}),
                       S::darkGold, S::circle);
    return body;
}

struct ChestTile {
    Chest& chest;
    engine::Button& button;
};

// A chest tile: the chest, its coin reward and its object reward, revealed by its clip. The button
// goes with the chest, so an opened chest takes no more taps.
ChestTile chestTile(Transform& grid, const std::string& name, int number, Vector2 at,
                    const std::shared_ptr<AnimatorController>& opening) {
    GameObject& tile = ScreenKit::group(grid, name.c_str(), Ui::at({0.5F, 0.5F}, at, chestTileSize));
    auto& chest = tile.addComponent<Chest>();
    chest.number = number;
    chest.chestObj = chestBody(tile.transform());
    GameObject& coins = hidden(ScreenKit::group(tile.transform(), "CoinReward"));
    ScreenKit::picture(coins.transform(), "Coin", Ui::at({0.5F, 0.5F}, {0.0F, 40.0F}, {120.0F, 120.0F}),
                       S::white, S::coin);
    chest.priceText.emplace_back(ScreenKit::label(coins.transform(), "Amount",
                                                  Ui::at({0.5F, 0.5F}, {0.0F, -70.0F}, {260.0F, 80.0F}), "",
                                                  S::buttonFont, S::darkGold, true));
    chest.textReward = coins;
    KidRoomRewardObject& object =
        KidRoomShopBuilder::rewardPreview(tile.transform(), "ObjectReward", {}, chestTileSize);
    object.gameObject().setActive(false);
    chest.shopObjReward = object;
    chest.animator = tile.addComponent<engine::Animator>(opening);
    engine::Button& button =
        Ui::createButton(chest.chestObj->transform(), "ChestButton", Ui::stretch(), S::clear);
    return {chest, button};
}

Vector2 gridPlace(int i, int columns, float gap) {
    const int rows = 3;
    const float x = (static_cast<float>(i % columns) - static_cast<float>(columns - 1) * 0.5F) * gap;
    const float y = (static_cast<float>(rows - 1) * 0.5F - static_cast<float>(i / columns)) * gap;
    return {x, y};
}

// A video button whose veil the level loop shows while no video is ready.
ScreenKit::VideoButton videoButton(Transform& parent, const char* name, const Ui::Placement& placement,
                                   engine::Color color, std::string text, float fontSize) {
    const ScreenKit::VideoButton button =
        ScreenKit::videoButton(parent, name, placement, color, std::move(text), fontSize);
    MiniGamesManager::Instance().moviesNotAvailable.emplace_back(button.unavailable);
    return button;
}

GameObject& screenWithTitle(Transform& screens, const char* name, const char* title) {
    GameObject& screen = ScreenKit::group(screens, name);
    ScreenKit::backdrop(screen.transform());
    // Darker than a popup's: the level behind is busy and the reward must stand out.
    ScreenKit::picture(screen.transform(), "Shade", Ui::stretch(), rewardShade);
    engine::Text& label = ScreenKit::label(screen.transform(), "Title",
                                           Ui::at({0.5F, 1.0F}, {0.0F, -300.0F}, {1000.0F, 120.0F}), title,
                                           S::headingFont, S::white, true);
    ScreenKit::dropShadow(label.gameObject());
    return screen;
}

template <class C>
engine::Button& bottomButton(Transform& parent, const char* name, float y, engine::Color color,
                             const char* text, C& target, void (C::*operation)()) {
    engine::Button& button = ScreenKit::button(parent, name, Ui::at({0.5F, 0.0F}, {0.0F, y}, S::button),
                                               color, text, S::buttonFont);
    ScreenKit::onClick(button, target, operation);
    return button;
}

} // namespace

void RewardsBuilder::build(engine::Scene& scene, Transform& screens, const ObjectList& hudKeys) {
    GameObject& root = scene.createObject("Rewards");
    for (const char* name :
         {"KeyManager", "KeyAnimator", "SmallChestManager", "BoxManager", "OneTimeOffer", "Jackpot"}) {
        scene.createObject(name, &root.transform());
    }
    Transform& managers = root.transform();
    managers.child(0)->gameObject().addComponent<KeyManager>().keysImg = hudKeys;
    managers.child(1)->gameObject().addComponent<KeyAnimator>();
    managers.child(2)->gameObject().addComponent<SmallChestManager>();
    managers.child(3)->gameObject().addComponent<BoxManager>();
    managers.child(4)->gameObject().addComponent<OneTimeOffer>();
    managers.child(5)->gameObject().addComponent<Jackpot>();

    Menus& menus = Menus::Instance();
    chestRoom(screens, menus);
    smallChestRoom(screens);
    backpack(screens, menus);
    oneTimeOffer(screens);
    jackpot(screens, menus);
}

void RewardsBuilder::chestRoom(Transform& screens, Menus& menus) {
    KeyManager& keys = KeyManager::Instance();
    keys.prizesAmount = chestCoins;
    if (menus.keysObj) {
        auto& counter = KeyAnimator::Instance();
        counter.animator = menus.keysObj->addComponent<engine::Animator>(
            onTrigger("keyFound", "anim", pop("found", "KeySlot0", 0.5F, 1.3F)));
    }
    GameObject& room = screenWithTitle(screens, "ChestMenu", "Open the chests!");
    GameObject& grid =
        ScreenKit::group(room.transform(), "Chests", Ui::at({0.5F, 0.5F}, {0.0F, -30.0F}, {900.0F, 900.0F}));
    const auto opening = chestOpening();
    for (int i = 0; i < chestCount; ++i) {
        const ChestTile tile =
            chestTile(grid.transform(), numbered("Chest", i), i, gridPlace(i, 3, chestGap), opening);
        ScreenKit::onClick(tile.button, tile.chest, &Chest::openChest);
        keys.chests.emplace_back(tile.chest);
    }
    const auto used = onTrigger("keyUsed", "anim", [] {
        AnimationClip clip = pop("used", "Key", 0.35F, 1.4F);
        clip.addEvent(0.35F, "deactivateKey");
        return clip;
    }());
    for (int i = 0; i < KeyManager::maxKeys; ++i) {
        GameObject& slot = ScreenKit::group(
            room.transform(), numbered("KeyPicture", i).c_str(),
            Ui::at({0.5F, 1.0F}, {(static_cast<float>(i) - 1.0F) * 150.0F, -430.0F}, {120.0F, 120.0F}));
        ScreenKit::picture(slot.transform(), "Slot", Ui::stretch(), S::emptySlot, S::key);
        auto& picture = slot.addComponent<KeyImg>();
        picture.key =
            ScreenKit::picture(slot.transform(), "Key", Ui::stretch(), S::gold, S::key).gameObject();
        picture.animator = slot.addComponent<engine::Animator>(used);
        keys.keyImg.emplace_back(picture);
    }
    extraKeys(room.transform(), menus);
    keys.chestMenu = hidden(room);
}

void RewardsBuilder::extraKeys(Transform& room, Menus& menus) {
    KeyManager& keys = KeyManager::Instance();
    GameObject& offer =
        ScreenKit::group(room, "ExtraKeysMenu", Ui::at({0.5F, 0.0F}, {0.0F, 300.0F}, {900.0F, 400.0F}));
    const auto more =
        videoButton(offer.transform(), "MoreKeysButton", Ui::at({0.5F, 1.0F}, {0.0F, -90.0F}, S::bigButton),
                    S::orange, "3 more keys", S::buttonFont);
    ScreenKit::onClick(more.button, menus, &Menus::chestVideo);
    engine::Button& decline =
        Ui::createButton(offer.transform(), "NoThanksKeysButton",
                         Ui::at({0.5F, 0.0F}, {0.0F, 90.0F}, {400.0F, 100.0F}), S::clear);
    ScreenKit::label(decline.transform(), "Label", Ui::stretch(), "No thanks", S::bodyFont, S::white, true);
    ScreenKit::onClick(decline, keys, &KeyManager::closeChestMenu);
    menus.noThanksKeyButton = hidden(decline.gameObject());
    menus.extraKeysMenu = hidden(offer);
    GameObject& next =
        ScreenKit::group(room, "ExtraKeysNext", Ui::at({0.5F, 0.0F}, {0.0F, 300.0F}, {900.0F, 400.0F}));
    bottomButton(next.transform(), "ChestRoomContinueButton", 200.0F, S::green, "Continue", keys,
                 &KeyManager::closeChestMenu);
    menus.extraKeysNext = hidden(next);
}

void RewardsBuilder::smallChestRoom(Transform& screens) {
    SmallChestManager& room = SmallChestManager::Instance();
    room.prizesAmount = smallChestCoins;
    GameObject& screen = screenWithTitle(screens, "SmallChestMenu", "Pick a chest!");
    GameObject& grid = ScreenKit::group(screen.transform(), "Chests",
                                        Ui::at({0.5F, 0.5F}, {0.0F, 120.0F}, {900.0F, 600.0F}));
    const auto opening = chestOpening();
    for (int i = 0; i < smallChestCount; ++i) {
        const ChestTile tile =
            chestTile(grid.transform(), numbered("SmallChest", i), i, gridPlace(i, 3, chestGap), opening);
        tile.button.gameObject().setName("SmallChestButton");
        const engine::Ref<SmallChestManager> manager(room);
        tile.button.onClick.addListener([manager, i] {
            if (manager) {
                manager->clickChest(i);
            }
        });
        room.chestButtons.emplace_back(tile.button.gameObject());
        room.openChestButtons.emplace_back(
            ScreenKit::label(tile.button.transform(), "Free",
                             Ui::at({0.5F, 0.0F}, {0.0F, 20.0F}, {200.0F, 60.0F}), "Free", S::smallFont,
                             S::green, true)
                .gameObject());
        room.videoChestButtons.emplace_back(
            ScreenKit::picture(tile.button.transform(), "Video",
                               Ui::at({1.0F, 1.0F}, {-40.0F, -40.0F}, S::videoBadge), S::orange, S::play)
                .gameObject());
        room.chests.emplace_back(tile.chest);
    }
    room.continueButton = hidden(bottomButton(screen.transform(), "SmallChestContinueButton", 300.0F,
                                              S::green, "Continue", room, &SmallChestManager::closeChestMenu)
                                     .gameObject());
    room.chestMenuUI = screen;
    room.chestMenu = hidden(screen);
}

void RewardsBuilder::backpack(Transform& screens, Menus& menus) {
    BoxManager& box = BoxManager::Instance();
    // With the keys on the game screens' top bar, under every reward screen.
    Transform& bar = menus.keysObj && menus.keysObj->transform().parent() != nullptr
                         ? *menus.keysObj->transform().parent()
                         : screens;
    GameObject& widget =
        ScreenKit::group(bar, "Backpack", Ui::at({0.0F, 1.0F}, {150.0F, -420.0F}, {170.0F, 200.0F}));
    GameObject& bag =
        ScreenKit::group(widget.transform(), "Bag", Ui::at({0.5F, 1.0F}, {0.0F, -60.0F}, {120.0F, 120.0F}));
    ScreenKit::picture(bag.transform(), "Pack", Ui::stretch(), S::blue, S::rounded);
    engine::Image& dark =
        ScreenKit::picture(bag.transform(), "Empty", Ui::at({0.5F, 0.0F}, {0.0F, 15.0F}, {120.0F, 100.0F}),
                           S::ink.withAlpha(0.6F));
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
    menus.notVideoBoxObjects.emplace_back(percent.gameObject());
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
    room.oneTimeOfferRewards.clear();
    for (int slot = 0; slot < KidRoomManager::offerCount; ++slot) {
        const Vector2 at{(static_cast<float>(slot) - 1.0F) * 330.0F, 60.0F};
        GameObject& card =
            ScreenKit::card(popup.transform(), numbered("Offer", slot).c_str(), offerSlot, at, S::cream);
        room.oneTimeOfferRewards.emplace_back(
            KidRoomShopBuilder::rewardPreview(card.transform(), "Preview", {0.0F, 80.0F}, {260.0F, 260.0F}));
        const Ui::Placement buyAt = Ui::at({0.5F, 0.0F}, {0.0F, 80.0F}, {260.0F, 110.0F});
        const std::string buyName = numbered("OfferBuy", slot);
        engine::Button* buy = nullptr;
        if (slot == OneTimeOffer::videoSlot) {
            buy =
                &videoButton(card.transform(), buyName.c_str(), buyAt, S::orange, "Free", S::bodyFont).button;
        } else {
            buy = &ScreenKit::button(card.transform(), buyName.c_str(), buyAt, S::green, "", S::bodyFont);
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
            GameObject& window = ScreenKit::group(
                strip.transform(), numbered("Symbol", row).c_str(),
                Ui::at({0.5F, 0.5F}, {0.0F, (1.0F - static_cast<float>(row)) * 135.0F}, {120.0F, 120.0F}));
            auto& display = window.addComponent<JackpotPrize>();
            display.number = reel;
            display.prize = row == 1;
            for (int symbol = 0; symbol < Jackpot::symbolCount; ++symbol) {
                display.prizes.emplace_back(
                    hidden(ScreenKit::picture(window.transform(), numbered("S", symbol).c_str(),
                                              Ui::stretch(), symbolColors[static_cast<std::size_t>(symbol)],
                                              symbolSprites[static_cast<std::size_t>(symbol)])
                               .gameObject()));
            }
        }
        auto controller = std::make_shared<AnimatorController>("reel");
        controller->addState("Idle");
        controller->addAnyStateTransition("Idle").whenTrigger("reset");
        AnimationClip roll(numbered("anim", reel), 0.5F);
        roll.addLocalPosition(
            "Strip",
            {{0.0F, Vector3{0.0F, -120.0F, 0.0F}}, {0.35F, Vector3{0.0F, 20.0F, 0.0F}}, {0.5F, Vector3{}}});
        controller->addState(numbered("anim", reel), std::move(roll));
        controller->addAnyStateTransition(numbered("anim", reel)).whenTrigger(numbered("anim", reel));
        machine.spinAnimator.emplace_back(column.addComponent<engine::Animator>(controller));
    }
    GameObject& controls = ScreenKit::group(popup.transform(), "Controls",
                                            Ui::at({0.5F, 0.0F}, {0.0F, 420.0F}, {900.0F, 300.0F}));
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
