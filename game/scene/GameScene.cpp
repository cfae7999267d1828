/*
 * Puts the whole game scene together in a fixed order and joins parts that do not know each other.
 * The managers come first, since the later steps reach the registry, the camera views and the
 * menus through Instance(). The mini-games then fill the registry, from which the camera views and
 * the menus' per-id lists are taken, and the screens, the consent menu, the kid room and the
 * rewards follow. Services and menus reach the features through callbacks that look up their
 * target when they are called, so they can be set before that target exists.
 */
#include "game/scene/GameScene.h"

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiAnimationProperties.h"
#include "game/flow/CameraChangeView.h"
#include "game/flow/CoinManager.h"
#include "game/flow/HapticFeedback.h"
#include "game/flow/Menus.h"
#include "game/flow/MiniGameRegistry.h"
#include "game/flow/MiniGamesManager.h"
#include "game/kidroom/KidRoomManager.h"
#include "game/kit/PlayInterfaceLayer.h"
#include "game/kit/ScreenKit.h"
#include "game/rewards/BoxManager.h"
#include "game/rewards/Jackpot.h"
#include "game/rewards/KeyManager.h"
#include "game/rewards/OneTimeOffer.h"
#include "game/rewards/SmallChestManager.h"
#include "game/scene/ConsentPanelBuilder.h"
#include "game/scene/CrossPromoBuilder.h"
#include "game/scene/KidRoomBuilder.h"
#include "game/scene/RewardsBuilder.h"
#include "game/scene/ScreensBuilder.h"
#include "game/scene/SoundBank.h"
#include "game/services/Ads.h"
#include "game/services/AdsInit.h"
#include "game/services/GameConfig.h"
#include "game/services/QuilloAds.h"
#include "game/services/QuilloAnalytics.h"
#include "game/services/iPhoneX.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

const Color sky = Color::hex(0x9AD7F5);
constexpr float firstFieldOfView = 55.0F; // until the first level's view is taken
// The camera views are framed for a 9:16 phone; a narrower one sees as much of their width.
constexpr float designAspect = 9.0F / 16.0F;

// Creates the long-lived managers under one root, with the settings handed to GameConfig before
// any other manager is added.
void buildManagers(engine::Scene& scene, const GameSettings& settings) {
    GameObject& root = scene.createObject("Managers");
    engine::Transform* t = &root.transform();
    scene.createObject("GameConfig", t).addComponent<GameConfig>(settings);
    scene.createObject("iPhoneX", t).addComponent<iPhoneX>();
    // C++ does not fix which of the two arguments is evaluated first, so either service may be
    // created before the other. Nothing may depend on their order. Their callbacks are set as soon
    // as both exist.
    GameScene::wireServices(scene.createObject("QuilloAnalytics", t).addComponent<QuilloAnalytics>(),
                            scene.createObject("QuilloAds", t).addComponent<QuilloAds>());
    CrossPromoBuilder::build(scene); // on a canvas of its own, so not under the managers
    scene.createObject("Ads", t).addComponent<Ads>();
    scene.createObject("AdsInit", t).addComponent<AdsInit>();
    scene.createObject("HapticFeedback", t).addComponent<HapticFeedback>();
    scene.createObject("CoinManager", t).addComponent<CoinManager>();
    scene.createObject("Menus", t).addComponent<Menus>();
    scene.createObject("CameraChangeView", t).addComponent<CameraChangeView>();
    scene.createObject("MiniGameRegistry", t).addComponent<MiniGameRegistry>();
    scene.createObject("MiniGamesManager", t).addComponent<MiniGamesManager>();
}

engine::Camera& buildCamera(engine::Scene& scene) {
    GameObject& cameraObject = scene.createObject("MainCamera");
    cameraObject.setTag(engine::Camera::mainCameraTag);
    auto& camera = cameraObject.addComponent<engine::Camera>();
    camera.backgroundColor = sky;
    camera.fieldOfView = firstFieldOfView;
    // The design aspect is 0.5625. A 1080 x 2400 phone has 0.45, so it counts as narrower and
    // keeps the width of the view instead of losing its sides.
    camera.keepWidthOfAspect = designAspect;
    camera.farClipPlane = 400.0F;
    GameObject& sun = scene.createObject("Sun");
    sun.transform().setLocalRotation(engine::Quaternion::euler(52.0F, -35.0F, 0.0F));
    auto& light = sun.addComponent<engine::Light>();
    light.color = Color::hex(0xFFF4E0);
    return camera;
}

// Each mini-game builds its set and joins the registry; its view goes to the camera and its set and
// interface to the screens' lists by id.
void buildMiniGames(const MiniGameStage& stage, const std::vector<MiniGameListing>& miniGames) {
    MiniGameRegistry& registry = MiniGameRegistry::Instance();
    for (const MiniGameListing& listing : miniGames) {
        MiniGameEntry entry = listing.build(stage);
        // The listing's name is set after build returns, so it replaces a name that the mini-game
        // may have put in the entry itself.
        entry.name = listing.name;
        registry.add(std::move(entry));
    }
    CameraChangeView& views = CameraChangeView::Instance();
    Menus& menus = Menus::Instance();
    // Both lists are sized to the number of slots before the loop, because it writes by index and
    // does not append. Anything they held earlier is dropped.
    menus.game3dObjects.assign(miniGameSlots, {});
    menus.game3dUI.assign(miniGameSlots, {});
    // An id without a mini-game shows mini-game 0, as it plays it.
    for (int id = 0; id < miniGameSlots; ++id) {
        const MiniGameEntry& entry = registry.entry(id);
        views.setView(id, entry.view, entry.follow);
        menus.game3dObjects[static_cast<std::size_t>(id)] = entry.set;
        menus.game3dUI[static_cast<std::size_t>(id)] = entry.interface;
    }
}

// Runs after buildMiniGames, because it reads a registered view. It also sets views.cam, which
// KidRoomBuilder::build copies later. The camera takes position and rotation here but keeps its
// first field of view.
void placeFirstView(CameraChangeView& views, engine::Camera& camera) {
    views.cam = camera;
    const CameraView& first = MiniGameRegistry::Instance().entry(Railvex).view;
    camera.transform().setPosition(first.position);
    camera.transform().setRotation(engine::Quaternion::euler(first.rotation));
}

// The end-of-level banners and cards cover the play: its own interface goes while they are up.
void hideUnderEndScreens(PlayInterfaceLayer& layer, const Menus& menus) {
    // The entries are copied into the layer, so a screen added to these lists afterwards would not
    // hide the play interface. The lists have to be complete before this call.
    for (const Menus::ObjectList* screens : {&menus.miniGameCompletedMenus, &menus.miniGameFailedMenus}) {
        layer.coveringScreens.insert(layer.coveringScreens.end(), screens->begin(), screens->end());
    }
    layer.coveringScreens.insert(
        layer.coveringScreens.end(),
        {menus.miniGameCompletedMenu, menus.miniGameFailedMenu, menus.secondChanceMenu});
}

} // namespace

// The gateways know no feature: what they deliver is routed here.
void GameScene::wireServices(QuilloAnalytics& analytics, QuilloAds& ads) {
    // These callbacks are set while the managers are being built, when KidRoomManager, for one,
    // has not been created yet. Each therefore calls Instance() inside its body. Fetching the
    // target here and capturing it would be too early.
    analytics.rotationReceived = [](const std::string& rotation) {
        MiniGamesManager::Instance().newOrderGA(rotation);
    };
    analytics.switchStored = [](std::string_view storeKey) { Menus::Instance().switchStored(storeKey); };
    analytics.roomUnlockLevelStored = [] { KidRoomManager::Instance().getSavedStatus(); };
    ads.tripleRewardPaid = [] { MiniGamesManager::Instance().rewardedVideoContinue(); };
    ads.secondChancePaid = [] { Menus::Instance().secondChanceReward(); };
    ads.skipLevelPaid = [] { MiniGamesManager::Instance().skipLevel(); };
    // This is the one callback here for a video that did not pay, and it goes to the second chance
    // alone. The other features hear only of a video that paid.
    ads.videoNotPaid = [] { Menus::Instance().secondChanceVideoNotPaid(); };
    ads.watchAndGetPaid = [] { Menus::Instance().watchAndGetAnim(); };
    ads.oneTimeOfferPaid = [] { OneTimeOffer::Instance().giveRewardVideo(); };
    ads.chestPaid = [] { KeyManager::Instance().moreKeys(); };
    // The ad service does not say which chest the video was for. SmallChestManager remembered it
    // in saveChest when the chest was clicked.
    ads.smallChestPaid = [] { SmallChestManager::Instance().videoSmallChest(); };
    ads.jackpotPaid = [] { Jackpot::Instance().spinJackpotVideo(); };
}

// The screen flow reaches the reward features through its hooks.
void GameScene::wireRewards(Menus& menus) {
    // hooks is a reference into menus, so the assignments fill the menus' own set and nothing has
    // to be copied back.
    RewardHooks& hooks = menus.rewards;
    hooks.openChestMenu = [] { KeyManager::Instance().openChestMenu(); };
    // The one hook that returns a value: it tells the screen flow whether the small chest room is
    // due, after counting the level.
    hooks.smallChestWinFill = [](bool skipLevel) { return SmallChestManager::Instance().winFill(skipLevel); };
    hooks.oneTimeOfferWinFill = [] { OneTimeOffer::Instance().winFill(); };
    hooks.boxWinFill = [] { BoxManager::Instance().winFill(); };
    hooks.watchAndGet = [] { BoxManager::Instance().watchAndGet(); };
    hooks.watchAndGetJackpot = [] { BoxManager::Instance().watchAndGetJackpot(); };
    hooks.jackpotOpened = [](bool open) {
        Jackpot& jackpot = Jackpot::Instance();
        // The flag is stored before either call, so openJackpot and checkReward both run with the
        // new state in place.
        jackpot.jackpotOpen = open;
        if (open) {
            jackpot.openJackpot();
        } else {
            jackpot.checkReward();
        }
    };
}

void GameScene::build(engine::Scene& scene, const GameSettings& settings,
                      const std::vector<MiniGameListing>& miniGames) {
    // Interface animations (fades, colours) must be known before the first animator starts.
    engine::UiAnimationProperties::registerAll();
    // Sounds are loaded before any manager or screen is built.
    SoundBank::load(scene.system<engine::Audio>());
    buildManagers(scene, settings);
    engine::Camera& camera = buildCamera(scene);
    engine::Canvas& gameCanvas = ScreenKit::phoneCanvas(scene, "GameCanvas", 0);
    engine::Transform& playInterface = ScreenKit::safeArea(gameCanvas);
    // The stage is the scene, the camera's transform and the safe area of the game canvas, so the
    // camera and the canvas must exist by now.
    buildMiniGames({scene, camera.transform(), playInterface}, miniGames);
    placeFirstView(CameraChangeView::Instance(), camera);
    const ScreensBuilder::Result screens = ScreensBuilder::build(scene);
    // ConsentPanelBuilder::build runs the scene's pending awakes itself. Objects created up to
    // here are therefore dealt with before the kid room and the rewards are built.
    QuilloAds::Instance().gdprMenu = ConsentPanelBuilder::build(scene);
    Menus& menus = Menus::Instance();
    hideUnderEndScreens(playInterface.gameObject().addComponent<PlayInterfaceLayer>(), menus);
    // Needs views.cam from placeFirstView and the room and shop objects from ScreensBuilder, so it
    // cannot move above either.
    KidRoomBuilder::build(*screens.kidRoom, screens.shopMenu->transform(), menus,
                          CameraChangeView::Instance());
    menus.changeSkybox = [] { KidRoomManager::Instance().changeSkybox(); };
    menus.openKidRoomShop = [] { KidRoomManager::Instance().openKidRoomShop(); };
    RewardsBuilder::build(scene, screens.rewardScreens->transform(), screens.keys);
    wireRewards(menus);
    // Runs the pending awakes for what was created since the consent menu, once the references and
    // hooks above are set.
    scene.awakePending();
}

} // namespace game
