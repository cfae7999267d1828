#include "game/scene/GameScene.h"

#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiAnimationProperties.h"
#include "engine/ui/Ui.h"
#include "game/flow/CameraChangeView.h"
#include "game/flow/CoinManager.h"
#include "game/flow/HapticFeedback.h"
#include "game/flow/Menus.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/railvex/RailvexManager.h"
#include "game/scene/ConsentPanelBuilder.h"
#include "game/scene/KidRoomBuilder.h"
#include "game/scene/RailvexBuilder.h"
#include "game/scene/ScreensBuilder.h"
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

// Designer values of the views.
constexpr float railvexFieldOfView = 55.0F;
constexpr float railvexShadowDistance = 60.0F;
const Color sky = Color::hex(0x9AD7F5);

void buildManagers(engine::Scene& scene, const GameSettings& settings) {
    GameObject& root = scene.createObject("Managers");
    engine::Transform* t = &root.transform();
    scene.createObject("GameConfig", t).addComponent<GameConfig>(settings);
    scene.createObject("iPhoneX", t).addComponent<iPhoneX>();
    scene.createObject("QuilloAnalytics", t).addComponent<QuilloAnalytics>();
    scene.createObject("QuilloAds", t).addComponent<QuilloAds>();
    scene.createObject("Ads", t).addComponent<Ads>();
    scene.createObject("AdsInit", t).addComponent<AdsInit>();
    scene.createObject("HapticFeedback", t).addComponent<HapticFeedback>();
    scene.createObject("CoinManager", t).addComponent<CoinManager>();
    scene.createObject("Menus", t).addComponent<Menus>();
    scene.createObject("CameraChangeView", t).addComponent<CameraChangeView>();
    scene.createObject("MiniGamesManager", t).addComponent<MiniGamesManager>();
}

engine::Camera& buildCamera(engine::Scene& scene) {
    GameObject& cameraObject = scene.createObject("MainCamera");
    cameraObject.setTag(engine::Camera::mainCameraTag);
    auto& camera = cameraObject.addComponent<engine::Camera>();
    camera.backgroundColor = sky;
    camera.fieldOfView = railvexFieldOfView;
    camera.farClipPlane = 400.0F;
    GameObject& sun = scene.createObject("Sun");
    sun.transform().setLocalRotation(engine::Quaternion::euler(52.0F, -35.0F, 0.0F));
    auto& light = sun.addComponent<engine::Light>();
    light.color = Color::hex(0xFFF4E0);
    return camera;
}

void setUpViews(CameraChangeView& views, engine::Camera& camera, const RailvexBuilder::Result& railvex) {
    views.cam = camera;
    const Vector3 trainStart = railvex.train->transform().position();
    const Vector3 eye = railvex.cameraMarker->transform().position();
    const Vector3 lookAt = trainStart + Vector3{-14.0F, -1.0F, 2.5F};
    const Vector3 rotation = engine::Quaternion::lookRotation(lookAt - eye).eulerAngles();
    // Mini-games without a set of their own yet are played by the train run and share its view.
    for (int id = 0; id < miniGameCount; ++id) {
        const auto i = static_cast<std::size_t>(id);
        views.cameraViewPos[i] = eye;
        views.finalCameraView[i] = eye;
        views.cameraRotation[i] = rotation;
        views.cameraSize[i] = railvexFieldOfView;
        views.cameraSizeX[i] = railvexFieldOfView;
        views.shadowDistance[i] = railvexShadowDistance;
    }
    views.train = railvex.train;
    views.camX = railvex.cameraMarker;
    views.console = railvex.console;
    views.handTutorial = railvex.handTutorial;
    views.handTutorialX = railvex.handTutorialX;
    camera.transform().setPosition(eye);
    camera.transform().setRotation(engine::Quaternion::euler(rotation));
}

} // namespace

void GameScene::build(engine::Scene& scene, const GameSettings& settings) {
    // Interface animations (fades, colours) must be known before the first animator starts.
    engine::UiAnimationProperties::registerAll();
    buildManagers(scene, settings);
    engine::Camera& camera = buildCamera(scene);
    engine::Canvas& gameCanvas = engine::Ui::createCanvas(scene, "GameCanvas", 0);
    const RailvexBuilder::Result railvex =
        RailvexBuilder::build(scene, camera.transform(), gameCanvas.transform());
    setUpViews(CameraChangeView::Instance(), camera, railvex);

    Menus& menus = Menus::Instance();
    for (int id = 0; id < miniGameCount; ++id) {
        menus.game3dObjects.push_back(railvex.set);
        menus.game3dUI.push_back(railvex.interface);
    }
    // The lever console rides on the camera; it belongs to the game, not to the shop's view.
    menus.gameMenu.push_back(railvex.console);
    const ScreensBuilder::Result screens = ScreensBuilder::build(scene);
    auto& train = RailvexManager::Instance();
    train.livesObj = screens.hearts;
    train.livesAnimator = screens.heartAnimators;
    QuilloAds::Instance().gdprMenu = ConsentPanelBuilder::build(scene);
    KidRoomBuilder::build(*screens.kidRoom, CameraChangeView::Instance());
    scene.awakePending();
}

} // namespace game
