/*
 * Runs the two phases of a board level and decides when each one ends. prepareMiniGame lays out
 * the stored level, and startMiniGame then opens the foam phase, in which update drops bursts of
 * bubbles where a ray from the held pointer meets the board. Painted percentages arrive through
 * updatePercentage, and reaching the threshold schedules levelCompleted, which adds the last foam
 * and switches to the rinse. Wiped bubbles report to bubbleRemoved until few enough are left; then
 * the next level's indices are stored and the completion is passed on.
 */
#include "game/minigames/board/BoardManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "game/common/SceneInstance.h"
#include "game/flow/MiniGamesManager.h"
#include "game/kit/TrayFlashMat.h"
#include "game/minigames/board/CleanFoamBubble.h"
#include "game/minigames/board/PaintChannelCounter.h"
#include "game/minigames/board/SpongeController.h"

#include <cmath>

namespace game {

using engine::Vector3;

namespace {

constexpr engine::Vector3 boardEuler{-90.0F, 90.0F, 0.0F};
constexpr engine::Vector3 boardScale{12.0F, 1.0F, 8.0F};
constexpr float cleanerTurnsPerSecond = 1.5F; // the tool's pad spins while the finger is down

// Draws points in the cube from -1 to 1 and keeps the first that falls inside the unit ball,
// because scaling cube points directly would favour the corners. Points almost at the centre are
// dropped too, since their length is too small to divide by.
Vector3 randomUnitVector(engine::Random& random) {
    for (;;) {
        const Vector3 v{random.range(-1.0F, 1.0F), random.range(-1.0F, 1.0F), random.range(-1.0F, 1.0F)};
        const float length = v.magnitude();
        if (length > 0.001F && length <= 1.0F) {
            return v / length;
        }
    }
}

} // namespace

BoardManager::BoardManager() {
    // updatePercentage invokes this operation by the same string, so the two spellings must match.
    defineOperation("levelCompleted", &BoardManager::levelCompleted);
}

BoardManager& BoardManager::Instance() {
    return sceneInstance<BoardManager>("BoardManager");
}

void BoardManager::awake() {
    if (scale) {
        // checkScale writes the whole sizeDelta, so the height is saved here to be put back with
        // each new width.
        scaleY = scale->sizeDelta.y;
    }
    levelBoard = scene().store().GetInt("levelBoard", 0);
    levelPlaygroundType = scene().store().GetInt("backgroundTypeClean", 0);
    currentPercentage = 0.0F;
}

// The stored index is brought into range before it picks the board and the tool. Foam and play
// stay off until startMiniGame raises their flags.
void BoardManager::prepareMiniGame() {
    currentPercentage = 0.0F;
    if (levelBoard < 0 || levelBoard >= static_cast<int>(boardTemplates.size())) {
        levelBoard = 0; // a stored index beyond the boards would leave the level without one
    }
    if (board) {
        scene().destroy(*board);
    }
    placeNewBoard();
    showOnly(tools, static_cast<std::size_t>(levelBoard));
    makingFoam = false;
    cleaning = false;
    setPhaseObjects(true);
    totalBubbles = 0;
    currentBubbles = 0;
    // This sweep does not report to bubbleRemoved, so it leaves the zeroed counters alone and
    // cannot win the new level.
    endGameForEveryBubble();
    const bool knownBackground =
        levelPlaygroundType >= 0 && levelPlaygroundType < static_cast<int>(playgroundType.size());
    showOnly(playgroundType, knownBackground ? static_cast<std::size_t>(levelPlaygroundType) : 0U);
    if (cleanerRot) {
        cleanerRot->transform().setLocalRotation(engine::Quaternion::identity());
    }
    playing = false;
}

void BoardManager::flashTray() {
    if (trayFlash) {
        trayFlash->buttonPressed();
    }
}

void BoardManager::placeNewBoard() {
    const auto index = static_cast<std::size_t>(levelBoard);
    // With no template or parent for this index no board is placed, and the counter keeps the list
    // it had.
    if (index >= boardTemplates.size() || index >= boardParent.size() || !boardParent[index]) {
        return;
    }
    engine::Transform& parent = boardParent[index]->transform();
    engine::GameObject& created = scene().instantiate(boardTemplates[index], &parent, true);
    engine::Transform& t = created.transform();
    t.setLocalPosition(boardLocalPosition);
    t.setLocalEulerAngles(boardEuler);
    t.setLocalScale(boardScale);
    board = created;
    // The counter measures the board of this level.
    PaintChannelCounter::Instance().counters = {created.getComponent<engine::PaintableTexture>()};
}

void BoardManager::showOnly(const std::vector<engine::Ref<engine::GameObject>>& objects, std::size_t index) {
    for (const auto& object : objects) {
        if (object) {
            object->setActive(false);
        }
    }
    // An index past the end leaves the whole list hidden.
    if (index < objects.size() && objects[index]) {
        objects[index]->setActive(true);
    }
}

void BoardManager::setPhaseObjects(bool foamPhase) {
    if (bubbleObject) {
        bubbleObject->setActive(foamPhase);
    }
    if (cleanObject) {
        cleanObject->setActive(!foamPhase);
    }
    if (dirtObject) {
        dirtObject->setActive(foamPhase);
    }
}

void BoardManager::endGameForEveryBubble() {
    // Bubbles hidden with the set count too: they would otherwise be left for ever.
    for (CleanFoamBubble* bubble : scene().findObjectsOfType<CleanFoamBubble>(true)) {
        bubble->disappearEndGame();
    }
}

void BoardManager::startMiniGame() {
    makingFoam = true;
    havingSomeFun = true;
    playing = true;
}

void BoardManager::update() {
    const float dt = scene().clock().deltaTime();
    newFoamTimer += dt;
    if (scene().input().pointerHeld() && makingFoam) {
        makeFoamUnderFinger();
    }
    spinCleaner(dt);
}

void BoardManager::makeFoamUnderFinger() {
    if (!camera) {
        return;
    }
    const Vector3 offset = SpongeController::Instance().offset;
    const engine::Vector2 pointer = scene().input().pointerPosition();
    const engine::Ray ray = camera->screenPointToRay({pointer.x + offset.x, pointer.y + offset.y});
    engine::RaycastHit hit;
    // The timer also runs while no finger is down and starts at 1.0, so the first touch foams at
    // once; after that a held finger gives at most one burst per 0.05 seconds. A ray that misses
    // does not reset it.
    if (engine::Physics::raycast(scene(), ray, INFINITY, cleanLayerMask, hit) &&
        newFoamTimer >= newFoamInterval) {
        instantiateCleaningFoam(hit.point.x, hit.point.y, hit.point.z);
        newFoamTimer = 0.0F;
    }
}

void BoardManager::spinCleaner(float dt) {
    if (cleanerRot && scene().input().pointerHeld()) {
        engine::Transform& t = cleanerRot->transform();
        // The step is multiplied on the right, so the pad turns about its own z axis: 540 degrees
        // a second, or 9 degrees in a frame of 1/60 second.
        t.setLocalRotation(t.localRotation() *
                           engine::Quaternion::euler(0.0F, 0.0F, 360.0F * cleanerTurnsPerSecond * dt));
    }
}

void BoardManager::instantiateCleaningFoam(float x, float y, float z) {
    if (!cleaningFoam) {
        return;
    }
    engine::Transform* parent = foamParent ? &foamParent->transform() : nullptr;
    for (int i = 0; i < bubblesPerBurst; ++i) {
        const Vector3 u = randomUnitVector(scene().random());
        // u.x is left out, so the burst spreads at most 0.2 in y and z while every bubble keeps
        // the x of the hit point.
        const Vector3 at{x, y + burstSpread * u.y, z + burstSpread * u.z};
        // Placed before it wakes: the bubble's crowding test looks where it stands.
        scene().instantiate(
            [this, at](engine::Scene& s) -> engine::GameObject& {
                engine::GameObject& bubble = cleaningFoam(s);
                bubble.transform().setPosition(at);
                bubble.transform().setRotation(engine::Quaternion::identity());
                return bubble;
            },
            parent, true);
    }
}

void BoardManager::updatePercentage(float percentage) {
    // Progress only rises within a level; a lower reading leaves the highest one in place.
    if (percentage > currentPercentage && havingSomeFun) {
        currentPercentage = percentage;
    }
    if (currentPercentage >= foamThreshold && havingSomeFun) {
        // Lowering the flag here schedules the rinse once, even if more readings above the
        // threshold arrive during the 0.7 seconds of delay.
        havingSomeFun = false;
        invoke("levelCompleted", levelCompletedDelay);
    }
    checkScale();
}

void BoardManager::checkScale() {
    // The fill runs from 15 to scaleSize, not from zero. At 79.5 percent and a scaleSize of 300
    // the width is 15 + 285 * 0.795, about 241.6.
    lerpScale = std::min(currentPercentage / 100.0F, 1.0F);
    if (scale) {
        scale->sizeDelta = {engine::Mathf::lerp(emptyBarWidth, scaleSize, lerpScale), scaleY};
    }
}

void BoardManager::levelCompleted() {
    // A level prepared (a skip) or started again since the threshold has its own foam phase.
    if (havingSomeFun || !makingFoam) {
        return;
    }
    flashTray();
    SpongeController::Instance().stopSteamParticles();
    // The closing foam is laid while the rinse objects are still hidden; startCleaning then shows
    // them and stops new foam from the finger.
    fulfillAllFoam();
    startCleaning();
}

void BoardManager::fulfillAllFoam() {
    for (const auto& point : hitPointsFulfillFoam) {
        if (point) {
            const Vector3 at = point->transform().position();
            instantiateCleaningFoam(at.x, at.y, at.z);
        }
    }
}

void BoardManager::startCleaning() {
    makingFoam = false;
    cleaning = true;
    setPhaseObjects(false);
}

void BoardManager::bubbleRemoved() {
    currentBubbles -= 1;
    // The limit is a share of all bubbles counted since the level was prepared. With 210 counted
    // it is 8.4, so the level is won when 8 are left.
    if (static_cast<float>(totalBubbles) * remainingToWin >= static_cast<float>(currentBubbles)) {
        cleaning = false;
        flashTray();
        miniGameCompleted();
        // The leftovers go through disappearEndGame, which does not call back into this method.
        endGameForEveryBubble();
    }
}

void BoardManager::miniGameCompleted() {
    // Later calls for the same level stop here, so the stored indices advance by one step and the
    // completion is reported once.
    if (!playing) {
        return;
    }
    auto& store = scene().store();
    const auto backgrounds = static_cast<int>(playgroundType.size());
    levelPlaygroundType = levelPlaygroundType + 1 >= backgrounds ? 0 : levelPlaygroundType + 1;
    store.SetInt("backgroundTypeClean", levelPlaygroundType);
    const auto boards = static_cast<int>(tools.size());
    // The board index wraps at the number of tools, as there is one per board: with three it goes
    // 0, 1, 2, 0.
    levelBoard = levelBoard + 1 >= boards ? 0 : levelBoard + 1;
    store.SetInt("levelBoard", levelBoard);
    MiniGamesManager::Instance().miniGameCompleted();
    playing = false;
}

} // namespace game
