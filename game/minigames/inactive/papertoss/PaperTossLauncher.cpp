/*
 * Turns a drag into a throw: vertical movement changes the force, horizontal movement the side
 * angle. update reads the drag, clamps both values, turns the launcher and only then launches, so
 * a ball leaves with the limited values. createNewPaper puts a ball in hand and sets
 * paperReadyToThrow, without which a press is not accepted. lateUpdate draws the flight line from
 * the same throwVelocity the launch uses, so line and throw agree.
 */
#include "game/minigames/inactive/papertoss/PaperTossLauncher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UiSystem.h"
#include "game/minigames/inactive/papertoss/PaperToss.h"
#include "game/minigames/inactive/papertoss/PaperTossManager.h"
#include "game/minigames/inactive/papertoss/TrajectoryPredictor.h"

namespace game {

using engine::Vector3;

namespace {
constexpr float forcePerScreen = 50.0F;
constexpr float degreesPerScreen = 100.0F;
} // namespace

void PaperTossLauncher::start() {
    const Vector3 angles = transform().localEulerAngles();
    currentRotationUp = angles.y;
    rollAngle_ = angles.z;
}

Vector3 PaperTossLauncher::throwVelocity() const {
    const engine::Transform& from = launchPoint ? launchPoint->transform() : transform();
    return from.forward() * force;
}

void PaperTossLauncher::update() {
    aim();
    force = engine::Mathf::clamp(force, minForce, maxForce);
    currentRotationSide = engine::Mathf::clamp(currentRotationSide, minSide, maxSide);
    transform().setLocalEulerAngles({currentRotationSide, currentRotationUp, rollAngle_});
    if (launch && PaperTossManager::Instance().playing) {
        launchPaper();
    }
}

void PaperTossLauncher::aim() {
    const auto& input = scene().input();
    const PaperTossManager& manager = PaperTossManager::Instance();
    // This reset must stay ahead of the release check below. On release the dragged values then
    // last through the launch in the same update, and the next update returns them to the
    // defaults.
    if (!readyToLaunch) {
        force = defaultForce;
        currentRotationSide = defaultRotation;
    }
    const bool press = input.pointerWentDown() && !ignorePress_;
    // Cleared on each pass, so a request to ignore a press covers one update and not a later
    // press.
    ignorePress_ = false;
    if (press && !scene().system<engine::UiSystem>().isPointerOverUI() && manager.paperReadyToThrow &&
        manager.playing) {
        readyToLaunch = true;
        first = true;
        force = defaultForce;
        currentRotationSide = defaultRotation;
    }
    if (input.pointerHeld() && readyToLaunch) {
        const engine::Vector2 pointer = input.pointerPosition();
        newMousePos = {pointer.x, pointer.y, 0.0F};
        // The first held frame only records where the finger is; without this, the distance from
        // the previous drag's last position would count as movement.
        if (first) {
            centerMousePos = newMousePos;
            first = false;
        } else {
            const engine::Screen& screen = scene().screen();
            // Movement is taken as a share of the screen, so a drag feels the same at any
            // resolution: 108 pixels up on a height of 1080 is 0.1, which adds 5 to the force.
            force += (newMousePos.y - lastMousePos.y) / static_cast<float>(screen.height) * forcePerScreen;
            currentRotationSide +=
                (newMousePos.x - lastMousePos.x) / static_cast<float>(screen.width) * degreesPerScreen;
        }
        lastMousePos = newMousePos;
    }
    if (input.pointerReleased() && readyToLaunch && manager.playing) {
        launch = true;
        readyToLaunch = false;
    }
}

void PaperTossLauncher::launchPaper() {
    // Cleared before the checks, so a request made without a ball to throw is dropped and does not
    // fire the next ball by itself.
    launch = false;
    if (!currentPaper || currentPaper->thrown) {
        return;
    }
    PaperTossManager::Instance().throwPaper();
    currentPaper->launch(throwVelocity());
}

engine::GameObject& PaperTossLauncher::launchedObjects() {
    if (engine::GameObject* holder = scene().find("Launched Objects")) {
        return *holder;
    }
    return scene().createObject("Launched Objects");
}

void PaperTossLauncher::createNewPaper() {
    // Removes unthrown leftovers but spares the current ball, so at most one is in hand; thrown
    // balls are left alone.
    for (papertoss::PaperToss* ball : scene().findObjectsOfType<papertoss::PaperToss>(true)) {
        if (!ball->thrown && ball != currentPaper.get()) {
            scene().destroy(ball->gameObject());
        }
    }
    // A ball on its way out (destroyed this frame) is no ball in hand.
    if (currentPaper && !currentPaper->thrown && !currentPaper->gameObject().destroyPending()) {
        return;
    }
    if (!objToLaunch) {
        return;
    }
    // The ball goes under a separate holder and not under the launcher, whose turning would
    // otherwise swing balls already in flight.
    engine::GameObject& ball = scene().instantiate(objToLaunch, &launchedObjects().transform());
    ball.setName("Ball");
    if (launchPoint) {
        ball.transform().setPosition(launchPoint->transform().position());
    }
    currentPaper = ball.getComponent<papertoss::PaperToss>();
    PaperTossManager::Instance().paperReadyToThrow = true;
}

void PaperTossLauncher::lateUpdate() {
    if (!tp) {
        return;
    }
    const bool playing = PaperTossManager::Instance().playing;
    if (!playing || !launchPoint) {
        tp->hide();
        outlineBucket(false);
        return;
    }
    const engine::Collider* hit = tp->predict(launchPoint->transform().position(), throwVelocity());
    // When the prediction hits nothing, the outline keeps its last state.
    if (hit != nullptr) {
        outlineBucket(hit->gameObject().compareTag("InsideBucket"));
    }
}

void PaperTossLauncher::outlineBucket(bool on) {
    // lateUpdate calls this on every frame with a result, so the outlines are touched only when
    // the state changes.
    if (bucketOutlined == on) {
        return;
    }
    bucketOutlined = on;
    for (const auto& outline : bucketOutline) {
        if (outline) {
            outline->setActive(on);
        }
    }
}

} // namespace game
