/*
 * Moves the game camera between stored views and keeps it behind a moving train where the
 * mini-game asks for that. A change of mini-game first picks the follow rule and places the
 * camera, then applies rotation and field of view. From then on fixedUpdate runs the opening move
 * and lateUpdate the follow rules, both idle while the shop is open. The distances to the trains
 * are measured once, at the first set-up of each rule, and reused for later levels.
 */
#include "game/flow/CameraChangeView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/common/SceneInstance.h"
#include "game/flow/MiniGamesManager.h"
#include "game/services/iPhoneX.h"

#include <cmath>

namespace game {

namespace {
constexpr float shopShadowDistance = 30.0F;
constexpr float afterShopShadowDistance = 15.0F;

bool tallScreen() {
    return iPhoneX::Instance().isX;
}

template <class T> const T& entry(const CameraChangeView::PerMiniGame<T>& values, int id) {
    // An id outside the table reads slot 0, so readers need no range check; setView, in contrast,
    // ignores such an id.
    const int index = id >= 0 && id < miniGameSlots ? id : 0;
    return values[static_cast<std::size_t>(index)];
}
} // namespace

CameraChangeView& CameraChangeView::Instance() {
    return sceneInstance<CameraChangeView>("CameraChangeView");
}

engine::Vector3 CameraChangeView::cameraPosition() const {
    return cam ? cam->transform().position() : engine::Vector3{};
}

void CameraChangeView::placeCamera(engine::Vector3 position) {
    if (cam) {
        cam->transform().setPosition(position);
    }
}

void CameraChangeView::setShadowDistance(float distance) {
    scene().system<engine::RenderSettings>().shadowDistance = distance;
}

// Only stores the values; rotation, field of view and shadow distance reach the camera at the next
// change of mini-game.
void CameraChangeView::setView(int id, const CameraView& view, CameraFollow followRule) {
    if (id < 0 || id >= miniGameSlots) {
        return;
    }
    const auto i = static_cast<std::size_t>(id);
    cameraViewPos[i] = view.position;
    finalCameraView[i] = view.finalPosition;
    cameraRotation[i] = view.rotation;
    cameraSize[i] = view.fieldOfView;
    cameraSizeX[i] = view.fieldOfViewTall;
    shadowDistance[i] = view.shadowDistance;
    follow[i] = followRule;
}

void CameraChangeView::changeMiniGame() {
    // A move still running would overwrite the new position at the next fixedUpdate.
    moveCamera = false;
    currentMiniGame = MiniGamesManager::Instance().currentMiniGame;
    setUpFollow(currentMiniGame);
    applyView(currentMiniGame, true);
}

// Shows the given mini-game's view but leaves currentMiniGame and the shadow distance as they are.
void CameraChangeView::changeMiniGameSaved(int savedCurrentMiniGame) {
    moveCamera = false;
    setUpFollow(savedCurrentMiniGame);
    applyView(savedCurrentMiniGame, false);
}

void CameraChangeView::setUpFollow(int id) {
    // Cleared first so that one rule at most is active; a mini-game with none of the three just
    // gets its fixed position.
    trainGame = plankGame = rushGame = false;
    if (entry(follow, id) == CameraFollow::Rush) {
        setUpRushFollow(id);
        return;
    }
    if (entry(follow, id) == CameraFollow::Plank) {
        setUpPlankFollow(id);
        return;
    }
    if (entry(follow, id) != CameraFollow::Train) {
        placeCamera(entry(cameraViewPos, id));
        return;
    }
    trainGame = true;
    const engine::Vector3 trainPosition = train ? train->transform().position() : engine::Vector3{};
    if (tallScreen()) {
        // The camera is put at camX only to measure its distance from the train. followTrain below
        // gives the final position, so these steps in between do not last when there is a train.
        if (!offsetTrainXDone && camX) {
            placeCamera(camX->transform().position());
            offsetTrainX = cameraPosition() - trainPosition;
            offsetTrainXDone = true;
        }
        if (console) {
            console->transform().setLocalScale({consoleSizeX, consoleSizeX, consoleSizeX});
        }
    }
    if (handTutorial) {
        handTutorial->setActive(!tallScreen());
    }
    if (handTutorialX) {
        handTutorialX->setActive(tallScreen());
    }
    // The ordinary distance is measured on tall screens too, though followTrain then uses the
    // other one.
    if (!offsetTrainDone) {
        placeCamera(entry(cameraViewPos, id));
        offsetTrain = cameraPosition() - trainPosition;
        offsetTrainDone = true;
    }
    followTrain();
}

void CameraChangeView::setUpPlankFollow(int id) {
    plankGame = true;
    placeCamera(entry(cameraViewPos, id));
    // Taken against the train's start, so every level is filmed from the same distance.
    if (!offsetPlankDone && trainPlank) {
        offsetPlank = cameraPosition() - trainPlank->transform().position();
        offsetPlankDone = true;
    }
}

void CameraChangeView::followPlank(float dt) {
    if (!trainPlank) {
        return;
    }
    // Two easings are chained: the camera chases the target while the side offset inside that
    // target drifts to its new value. The target uses the offset of the call before, as it is
    // updated last.
    const engine::Vector3 target =
        trainPlank->transform().position() + offsetPlank + currentOffsetPlankDirection;
    placeCamera(engine::Vector3::smoothDamp(cameraPosition(), target, plankVelocity_, smoothPlankTime, dt));
    const engine::Vector3 wanted = plankGoingRight ? offsetPlankRight : offsetPlankLeft;
    currentOffsetPlankDirection = engine::Vector3::smoothDamp(
        currentOffsetPlankDirection, wanted, plankOffsetVelocity_, smoothPlankOffsetTime, dt);
}

// Sets everything of a view but the position, which setUpFollow has already chosen. The shadow
// distance belongs to the scene, so it is set even without a camera.
void CameraChangeView::applyView(int id, bool withShadowDistance) {
    if (withShadowDistance) {
        setShadowDistance(entry(shadowDistance, id));
    }
    if (!cam) {
        return;
    }
    cam->transform().setRotation(engine::Quaternion::euler(entry(cameraRotation, id)));
    cam->fieldOfView = tallScreen() ? entry(cameraSizeX, id) : entry(cameraSize, id);
}

// Changes the angle and field of view only; the camera stays where it is.
void CameraChangeView::cameraChest() {
    if (!cam) {
        return;
    }
    cam->fieldOfView = tallScreen() ? cameraSizeChestX : cameraSizeChest;
    cam->transform().setRotation(engine::Quaternion::euler(cameraChestRotation));
}

void CameraChangeView::goToShop() {
    // Stops both updates, so no follow rule can pull the camera out of the shop.
    inShop = true;
    setShadowDistance(shopShadowDistance);
    moveCamera = false;
    placeCamera(cameraShopViewPos);
    if (cam) {
        cam->transform().setRotation(engine::Quaternion::euler(cameraShopRotation));
        cam->fieldOfView = tallScreen() ? cameraSizeShopX : cameraSizeShop;
    }
}

// Lets the follow rules run again. Rotation and field of view stay as the shop set them until a
// view is applied, as changeMiniGame does.
void CameraChangeView::leaveShop() {
    setShadowDistance(afterShopShadowDistance);
    inShop = false;
}

void CameraChangeView::startMoveCamera() {
    timerToMove = 0.0F;
    moveCamera = true;
}

void CameraChangeView::followTrain() {
    if (!train) {
        return;
    }
    const engine::Vector3 trainPosition = train->transform().position();
    // The distance is added without easing, so the camera moves rigidly with the train on all
    // three axes.
    placeCamera(tallScreen() ? trainPosition + offsetTrainX : trainPosition + offsetTrain);
}

void CameraChangeView::setUpRushFollow(int id) {
    rushGame = true;
    placeCamera(entry(cameraViewPos, id));
    if (!offsetRushDone) {
        // Tall screens measure from camRushX where there is one, others from the view position
        // just set. The sideways position is kept as well, for followRush.
        const engine::Vector3 anchor =
            tallScreen() && camRushX ? camRushX->transform().position() : cameraPosition();
        offsetRush = anchor - (trainRush ? trainRush->transform().position() : engine::Vector3{});
        initialRushX = anchor.x;
        offsetRushDone = true;
    }
    if (!tallScreen()) {
        // The extra offset, z 5 by default, is left in place on tall screens only.
        offsetXRush = {};
    }
}

// Behind the train at a fixed sideways position, pulled in after a crash.
void CameraChangeView::followRush() {
    const bool crashed = trainRushCrashed && trainRushCrashed();
    const engine::Vector3 wanted = crashed ? engine::Vector3{0.0F, 0.0F, -10.0F} : engine::Vector3{};
    // Eased even without a train. It starts at z 5 by default, so a run opens with the camera
    // settling to 0; a crash sends it towards z -10.
    offsetRushCrash = engine::Vector3::smoothDamp(offsetRushCrash, wanted, rushCrashVelocity_,
                                                  smoothRushOffsetTime, scene().clock().deltaTime());
    if (!trainRush) {
        return;
    }
    engine::Vector3 position = trainRush->transform().position() + offsetRush + offsetRushCrash + offsetXRush;
    // Replaces the sum's x, so the train's sideways moves do not swing the camera.
    position.x = initialRushX;
    placeCamera(position);
}

void CameraChangeView::fixedUpdate() {
    if (inShop) {
        return;
    }
    if (moveCamera) {
        timerToMove += scene().clock().deltaTime();
        // A quarter sine wave, quick at first and slow at the end: with timeToMove 1, half the
        // time gives sin(pi / 4), about 0.71 of the way.
        const float f = std::sin(timerToMove / timeToMove * engine::Mathf::pi * 0.5F);
        const engine::Vector3 from = entry(cameraViewPos, currentMiniGame);
        const engine::Vector3 to = entry(finalCameraView, currentMiniGame);
        placeCamera(from + (to - from) * f);
        if (timerToMove >= timeToMove) {
            moveCamera = false;
            timerToMove = 0.0F;
            // The last step may pass timeToMove, where the sine falls again, so the end position
            // is set exactly.
            placeCamera(to);
        }
    }
    // Runs after the opening move and overrides it: a train mini-game's camera stays with its
    // train.
    if (trainGame) {
        followTrain();
    }
}

void CameraChangeView::lateUpdate() {
    if (inShop) {
        return;
    }
    // Placed again here, so the camera matches where the train is now and not where the last fixed
    // step left it.
    if (trainGame) {
        followTrain();
    }
    if (rushGame) {
        followRush();
    }
    if (plankGame) {
        followPlank(scene().clock().deltaTime());
    }
}

} // namespace game
