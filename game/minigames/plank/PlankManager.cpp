/*
 * Runs the level as a set of flags that the fixed step reads. Preparing picks the active scenery
 * set, then queues the reset and the train's start. reachedPlank opens the input, readFinger
 * follows press, hold and release, and madePlank closes the plank, steps currentPlank and queues
 * the train again. A win advances the stored indices, while a second chance puts trains and planks
 * back to savedPlank. Trains and planks are looked up in the scene on each call, not cached.
 */
#include "game/minigames/plank/PlankManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiSystem.h"
#include "game/common/SceneInstance.h"
#include "game/common/Sounds.h"
#include "game/flow/CameraChangeView.h"
#include "game/flow/HapticFeedback.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/plank/Plank.h"
#include "game/minigames/plank/PlankBridgeColor.h"
#include "game/minigames/plank/TrainPlank.h"
#include "game/rewards/Key.h"
#include "game/rewards/KeyManager.h"
#include "game/services/GameConfig.h"
#include "game/services/QuilloAnalytics.h"

namespace game::plank {

PlankManager::PlankManager() {
    // The invoke calls below refer to these two methods by string, so both names must stay in
    // step.
    defineOperation("resetTrains", &PlankManager::resetTrains);
    defineOperation("resumeTrain", &PlankManager::resumeTrain);
}

PlankManager& PlankManager::Instance() {
    return sceneInstance<PlankManager>("PlankManager");
}

void PlankManager::awake() {
    levelPlaygroundType = scene().store().GetInt("backgroundTypePlank", 0);
    level = scene().store().GetInt("levelPlank", 0);
}

void PlankManager::prepareMiniGame() {
    CameraChangeView::Instance().plankGoingRight = true;
    changeLevel();
    failed = false;
    prepared = true;
    currentPlank = 0;
    playing = makingPlank = pressing = startedPlank = false;
    startTapDown_ = false;
    for (PlankBridgeColor* bridge : scene().findObjectsOfType<PlankBridgeColor>()) {
        bridge->updateBridgeColor(levelPlaygroundType);
    }
    showHint(false);
    canCreatePlank = false;
    // changeLevel has queued resetTrains at 0.01, so this start at 0.05 comes after the reset; a
    // shorter delay could start a train and then reset it.
    invoke("resumeTrain", 0.05F);
}

void PlankManager::changeLevel() {
    for (const auto& set : playgroundType) {
        if (set) {
            set->setActive(false);
        }
    }
    // A stored index may not fit the sets present, so it falls back to 0. An empty list also ends
    // at 0, hence the empty test before indexing.
    if (levelPlaygroundType < 0 || levelPlaygroundType >= static_cast<int>(playgroundType.size())) {
        levelPlaygroundType = 0;
    }
    if (!playgroundType.empty() && playgroundType[static_cast<std::size_t>(levelPlaygroundType)]) {
        playgroundType[static_cast<std::size_t>(levelPlaygroundType)]->setActive(true);
    }
    const bool keyShown = Key::shownThisLevel(scene().store(), KeyManager::Instance().keys);
    for (const auto& key : keys) {
        if (key) {
            key->setActive(keyShown);
            if (auto* pickup = keyShown ? key->getComponent<Key>() : nullptr) {
                pickup->startAgain();
            }
        }
    }
    invoke("resetTrains", 0.01F);
}

void PlankManager::resetTrains() {
    for (TrainPlank* train : scene().findObjectsOfType<TrainPlank>()) {
        train->resetTrain();
    }
    for (auto* plank : scene().findObjectsOfType<Plank>()) {
        plank->resetPlank();
    }
}

void PlankManager::startMiniGame() {
    playing = true;
    showTutorial = true;
    startTapDown_ = scene().input().pointerHeld();
}

void PlankManager::resumeTrain() {
    for (TrainPlank* train : scene().findObjectsOfType<TrainPlank>()) {
        train->startTrain();
    }
}

void PlankManager::reachedPlank() {
    startedPlank = false;
    makingPlank = true;
    pressing = false;
    canCreatePlank = true;
    if (showTutorial) {
        showHint(true);
        showTutorial = false;
    }
}

void PlankManager::fixedUpdate() {
    const float dt = scene().clock().deltaTime();
    if (prepared) {
        readFinger(dt);
    }
    scrollRiver(dt);
}

void PlankManager::readFinger(float dt) {
    const auto& input = scene().input();
    const bool pressed = input.pointerWentDown() && !scene().system<engine::UiSystem>().isPointerOverUI();
    // Copied before the release clears the flag, so a starting tap pressed and released within one
    // step is still refused as a plank press.
    const bool startTap = startTapDown_;
    if (input.pointerReleased()) {
        startTapDown_ = false;
    }
    if (canCreatePlank && makingPlank) {
        // The train may already wait at the first gap when the level starts: the tap that starts it
        // lays no plank, nor does a finger before the start.
        if (pressed && playing && !startTap) {
            startedPlank = true;
            showHint(false);
        }
        if (input.pointerHeld() && startedPlank) {
            pressing = true;
            pulseWhileHolding(dt);
        }
        if (input.pointerReleased() && startedPlank) {
            madePlank();
        }
    } else if (!canCreatePlank && pressed) {
        // canCreatePlank is false from preparation or a second chance until reachedPlank, and in
        // that time a tap sends the train on.
        resumeTrain();
    }
}

void PlankManager::pulseWhileHolding(float dt) {
    timerHaptic += dt;
    if (timerHaptic >= timeBetweenHaptics) {
        timerHaptic = 0.0F;
        Sounds::play(Sound::PlankGrow);
        HapticFeedback::lightImpact(); // it honours "vibration" itself
    }
}

void PlankManager::scrollRiver(float dt) {
    riverTimer += dt;
    if (riverTimer >= riverTime) {
        riverTimer = 0.0F;
    }
    // Runs from 0 to -1 over riverTime: 3.75 of 7.5 seconds gives -0.5. The wrap jumps by one
    // whole texture length, which a repeating texture hides.
    const float v = engine::Mathf::lerp(0.0F, -1.0F, riverTimer / riverTime);
    for (const auto& material : riverMat) {
        material->mainTextureOffset = {0.0F, v};
    }
}

void PlankManager::showHint(bool show) {
    for (const auto& text : tutorialText) {
        if (text) {
            text->setActive(show);
        }
    }
}

class Plank* PlankManager::plankInMaking() const {
    for (auto* plank : scene().findObjectsOfType<Plank>()) {
        if (plank->number == currentPlank) {
            return plank;
        }
    }
    return nullptr;
}

void PlankManager::madePlank() {
    for (auto* plank : scene().findObjectsOfType<Plank>()) {
        if (plank->number == currentPlank) {
            plank->plankFinish();
        }
    }
    // With makingPlank false and canCreatePlank still true, readFinger takes neither branch, so
    // taps while the train crosses do nothing.
    makingPlank = false;
    pressing = false;
    // Saved before the step, so a second chance returns to the plank just laid: after plank 1,
    // savedPlank is 1 and currentPlank is 2.
    savedPlank = currentPlank;
    currentPlank += 1;
    invoke("resumeTrain", 0.5F);
}

void PlankManager::reachedEnd() {
    miniGameCompleted();
}

int PlankManager::nextInCycle(int index, int levelNumber) const {
    const auto sets = static_cast<int>(playgroundType.size());
    if (index + 1 < sets) {
        return index + 1;
    }
    // With three sets, index 2 wraps to 0 while levelNumber is below 3, and to 1 from 3 on. With a
    // single set this can give 1, which changeLevel turns back to 0 for the scenery.
    return levelNumber >= sets ? 1 : 0;
}

void PlankManager::miniGameCompleted() {
    auto& store = scene().store();
    const int levelNumber = store.GetInt("currentLevel", 0);
    MiniGamesManager::Instance().miniGameCompleted();
    levelPlaygroundType = nextInCycle(levelPlaygroundType, levelNumber);
    store.SetInt("backgroundTypePlank", levelPlaygroundType);
    prepared = false;
    playing = false;
    level = nextInCycle(level, levelNumber);
    store.SetInt("levelPlank", level);
}

void PlankManager::levelFailed() {
    HapticFeedback::lightImpact();
    // playing is cleared below, so one attempt reports its failure once, and a drop before
    // startMiniGame reports none.
    if (playing) {
        MiniGamesManager::Instance().miniGameFailed();
    }
    prepared = false;
    playing = false;
    QuilloAnalytics::Instance().LogAttributionEvent(GameConfig::Instance().settings.tokens.plankFailed);
}

// Unlike prepareMiniGame, this resets at once and queues no resumeTrain; the tap branch of
// readFinger can send the train on. playing stays false, so no plank can be started until
// startMiniGame runs.
void PlankManager::secondChance() {
    failed = false;
    prepared = true;
    playing = false;
    makingPlank = true;
    pressing = false;
    startedPlank = false;
    startTapDown_ = false;
    currentPlank = savedPlank;
    showHint(false);
    canCreatePlank = false;
    resetTrainToSaved();
}

void PlankManager::resetTrainToSaved() {
    for (TrainPlank* train : scene().findObjectsOfType<TrainPlank>()) {
        train->resetToSavedPosition();
    }
    for (auto* plank : scene().findObjectsOfType<Plank>()) {
        plank->resetPlankSecondChance(savedPlank);
    }
}

} // namespace game::plank
