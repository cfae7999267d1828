/*
 * Runs a round of the train game and steers the train by swipes. prepareMiniGame clears the state,
 * applies the level and sets the train rolling through delayed calls; startMiniGame then lets
 * turns and results count. A junction the train reaches fills in the canTurn flags, the current
 * connection and its number, and has the trains stopped. fixedUpdate feeds two swipe detectors
 * whose results meet in turn, which passes the direction to that junction and starts the trains
 * again. A crash or a completed game ends the round, and completion also stores the next scenery
 * and level.
 */
#include "game/minigames/traintaxi/TrainTaxiManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/common/SceneInstance.h"
#include "game/common/Sounds.h"
#include "game/flow/HapticFeedback.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/traintaxi/ArrowMaterial.h"
#include "game/minigames/traintaxi/TrainTaxiJunction.h"
#include "game/minigames/traintaxi/TrainTaxiPerson.h"
#include "game/minigames/traintaxi/TrainTaxiRailLines.h"
#include "game/minigames/traintaxi/TrainTaxiTrain.h"
#include "game/minigames/traintaxi/TrainTaxiTrainMaterial.h"
#include "game/rewards/Key.h"
#include "game/rewards/KeyManager.h"

#include <array>

namespace game {

using engine::SwipeDetector;

namespace {

constexpr std::array<int, 10> passengersByLevel{15, 21, 24, 28, 26, 15, 24, 28, 21, 26};
constexpr int passengersOtherwise = 15;

// Delays of the preparation: the train is put back twice while the scene settles, and starts in between.
constexpr float firstReset = 0.01F;
constexpr float secondReset = 0.05F;
constexpr float startDriving = 0.015F;
constexpr float paintArrows = 0.05F;

// The pointer path takes any length within 30 degrees of an axis, judged on release.
constexpr SwipeDetector::Rule pointerRule{0.0F, 1.0F, 0.5F, SwipeDetector::Judging::OnRelease,
                                          SwipeDetector::Repeat::OncePerPress};

template <class T> void forEachLive(engine::Scene& scene, void (T::*operation)()) {
    for (T* component : scene.findObjectsOfType<T>()) {
        (component->*operation)();
    }
}

// Gives null for a negative index, an index past the end or an empty list, so callers test the
// pointer instead of the range. The pointer leads into the list and must not outlive a change to
// it.
template <class T> const T* entry(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

} // namespace

// The delayed calls in prepareMiniGame refer to these operations by name, so the strings here and
// there must stay identical.
TrainTaxiManager::TrainTaxiManager() : pointerSwipes_(pointerRule) {
    defineOperation("resetTrains", &TrainTaxiManager::resetTrains);
    defineOperation("trainMove", &TrainTaxiManager::trainMove);
    defineOperation("updateArrow", &TrainTaxiManager::updateArrow);
}

TrainTaxiManager& TrainTaxiManager::Instance() {
    return sceneInstance<TrainTaxiManager>("TrainTaxiManager");
}

// Levels 0 to 9 read the table and others get the fallback: level 3 asks for 28 passengers, level
// 10 or -1 for 15.
int TrainTaxiManager::passengersFor(int level) {
    const bool inTable = level >= 0 && level < static_cast<int>(passengersByLevel.size());
    return inTable ? passengersByLevel[static_cast<std::size_t>(level)] : passengersOtherwise;
}

void TrainTaxiManager::awake() {
    levelPlaygroundType = scene().store().GetInt("backgroundTypeTrainTaxi", 0);
    level = scene().store().GetInt("levelTrainTaxi", 0);
}

void TrainTaxiManager::clearTurns() {
    canTurnLeft = false;
    canTurnUp = false;
    canTurnRight = false;
    canTurnDown = false;
}

void TrainTaxiManager::prepareMiniGame() {
    clearTurns();
    // No junction reached yet. trainArrived ignores the junction whose number is stored here, so
    // keeping the old number would let the train pass the junction where the last round ended.
    connectionNumber = -1;
    changeLevel();
    resetTrainsAndPeople();
    // In order of time these calls give a reset at 0.01, the start at 0.015, then the second reset
    // and the repaint at 0.05. The repaint depends on changeLevel having already set the line
    // style.
    invoke("resetTrains", firstReset);
    invoke("resetTrains", secondReset);
    invoke("trainMove", startDriving);
    invoke("updateArrow", paintArrows);
    prepared = true;
    trainAtConnection = false;
}

void TrainTaxiManager::startMiniGame() {
    // The train needs no push here, since prepareMiniGame has scheduled its start. From now on
    // turn accepts swipes, and a crash or a win is reported.
    playing = true;
}

void TrainTaxiManager::activateScenery() {
    for (const auto& set : playgroundType) {
        if (set) {
            set->setActive(false);
        }
    }
    if (playgroundType.empty()) {
        return;
    }
    // An index outside the list plays the first set without storing the repair.
    if (entry(playgroundType, levelPlaygroundType) == nullptr) {
        levelPlaygroundType = 0;
    }
    const auto index = static_cast<std::size_t>(levelPlaygroundType);
    if (playgroundType[index]) {
        playgroundType[index]->setActive(true);
    }
    // The style list may be shorter than the scenery list; a set without an entry counts as not
    // modern.
    isCurrentLineModern = index < modernLines.size() && modernLines[index];
}

void TrainTaxiManager::chooseMaterials() {
    const auto pick = [this](const MaterialList& list) {
        // A material list too short for the current set yields a null material rather than another
        // set's colour.
        const auto* found = entry(list, levelPlaygroundType);
        return found != nullptr ? *found : nullptr;
    };
    currentArrowMaterial = pick(arrowMaterial);
    currentModernMaterial = pick(modernLineDarkMaterial);
    currentTrainMainColorMaterial = pick(trainMainColorMaterial);
    currentSecondMainColorMaterial = pick(trainSecondColorMaterial);
    // The wagons wear the set's own wagon colours too.
    currentWagonMainColorMaterial = pick(wagonMainColorMaterial);
    currentWagonSecondMainColorMaterial = pick(wagonSecondColorMaterial);
}

void TrainTaxiManager::changeLevel() {
    // Comes before chooseMaterials because it may reset an index outside the scenery list to 0,
    // and the materials are picked with that same index. The passenger count follows level, which
    // is a separate number.
    activateScenery();
    chooseMaterials();
    passengersNeeded = passengersFor(level);
    showKeys();
}

void TrainTaxiManager::showKeys() {
    const bool shown = Key::shownThisLevel(scene().store(), KeyManager::Instance().keys);
    for (const auto& key : keys) {
        if (!key) {
            continue;
        }
        key->setActive(shown);
        if (shown) {
            // The component is used without a null test, so each object in keys must carry a Key.
            key->getComponent<Key>()->startAgain();
        }
    }
}

void TrainTaxiManager::resetTrainsAndPeople() {
    forEachLive(scene(), &TrainTaxiTrain::resetTrain);
    forEachLive(scene(), &TrainTaxiPerson::resetPerson);
}

void TrainTaxiManager::resetTrains() {
    resetTrainsAndPeople();
    // The delayed resets also hide the arrows, which the train may have lit by reaching a junction
    // in the meantime.
    forEachLive(scene(), &TrainTaxiJunction::resetArrows);
}

void TrainTaxiManager::trainMove() {
    forEachLive(scene(), &TrainTaxiTrain::startTrain);
}

void TrainTaxiManager::trainStop() {
    forEachLive(scene(), &TrainTaxiTrain::stopTrain);
}

void TrainTaxiManager::updateArrow() {
    forEachLive(scene(), &ArrowMaterial::updateMaterial);
    forEachLive(scene(), &TrainTaxiRailLines::updateLines);
    forEachLive(scene(), &TrainTaxiTrainMaterial::updateMaterial);
}

void TrainTaxiManager::fixedUpdate() {
    const engine::Input& input = scene().input();
    // Before the round starts, a press can set the train going, but not once it has reached a
    // junction: there it has to wait for a turn.
    if (input.pointerWentDown() && prepared && !playing && !trainAtConnection) {
        trainMove();
    }
    // One gesture may be reported by both paths. The first accepted turn clears the canTurn flags,
    // so the second report does nothing unless another junction has offered turns by then.
    SwipeMouse();
    checkSwipe();
}

void TrainTaxiManager::SwipeMouse() {
    const auto swipe = pointerSwipes_.update(scene().input());
    if (!swipe) {
        return;
    }
    firstPressPos = swipe->start;
    secondPressPos = swipe->end;
    const engine::Vector2 travel = secondPressPos - firstPressPos;
    currentSwipe = travel / travel.magnitude();
    // Indexed by the direction's numeric value, so the texts must keep the order of the
    // SwipeDirection values.
    static constexpr std::array<const char*, 4> logs{"up swipe", "down swipe", "left swipe", "right swipe"};
    engine::Log::line(logs[static_cast<std::size_t>(swipe->direction)]);
    onSwipe(swipe->direction);
}

void TrainTaxiManager::checkSwipe() {
    const engine::Input& input = scene().input();
    if (input.pointerWentDown()) {
        touchSeen_ = false;
    }
    // Stays true for the rest of the press, because the finger may already have left the touch
    // list when the swipe is judged on release.
    touchSeen_ = touchSeen_ || input.touchCount() > 0;
    // Rebuilt on each call, so a change to the threshold or to the release setting takes effect at
    // once.
    touchSwipes_.rule = {SWIPE_THRESHOLD, 1.0F, 1.0F,
                         detectSwipeOnlyAfterRelease ? SwipeDetector::Judging::OnRelease
                                                     : SwipeDetector::Judging::WhileHeld,
                         SwipeDetector::Repeat::EveryThreshold};
    // The detector is updated before touchSeen_ is tested, so it follows presses without a finger
    // too; their swipes are then dropped here and left to the pointer path.
    const auto swipe = touchSwipes_.update(input);
    if (!swipe || !touchSeen_) {
        return;
    }
    fingerDown = swipe->end;
    fingerUp = fingerDown;
    onSwipe(swipe->direction);
}

void TrainTaxiManager::onSwipe(engine::SwipeDirection direction) {
    switch (direction) {
    case engine::SwipeDirection::Up:
        OnSwipeUp();
        break;
    case engine::SwipeDirection::Down:
        OnSwipeDown();
        break;
    case engine::SwipeDirection::Left:
        OnSwipeLeft();
        break;
    case engine::SwipeDirection::Right:
        OnSwipeRight();
        break;
    }
}

void TrainTaxiManager::OnSwipeUp() {
    engine::Log::line("Swipe UP");
    moveUp();
}

void TrainTaxiManager::OnSwipeDown() {
    engine::Log::line("Swipe Down");
    moveDown();
}

void TrainTaxiManager::OnSwipeLeft() {
    engine::Log::line("Swipe Left");
    moveLeft();
}

void TrainTaxiManager::OnSwipeRight() {
    engine::Log::line("Swipe Right");
    moveRight();
}

void TrainTaxiManager::turn(bool offered, int direction, const char* log) {
    // Before the start a turn would send the train on unplayed: a crash there reports nothing and
    // would leave the level dead under the start screen.
    if (!offered || !playing) {
        return;
    }
    // The way on must be selected before trainMove, or the trains would start with the junction
    // still set to its earlier choice.
    if (trainTaxiConnection) {
        trainTaxiConnection->changeSegment(direction);
    }
    // Uses up the offer, so further swipes are ignored until a junction sets the flags again.
    clearTurns();
    trainMove();
    engine::Log::line(log);
    Sounds::play(Sound::Swipe);
    HapticFeedback::lightImpact();
}

void TrainTaxiManager::moveLeft() {
    turn(canTurnLeft, TrainTaxiJunction::Left, "turned Left");
}

void TrainTaxiManager::moveUp() {
    turn(canTurnUp, TrainTaxiJunction::Up, "turned up");
}

void TrainTaxiManager::moveRight() {
    turn(canTurnRight, TrainTaxiJunction::Right, "turned right");
}

void TrainTaxiManager::moveDown() {
    turn(canTurnDown, TrainTaxiJunction::Down, "turned down");
}

void TrainTaxiManager::crash() {
    trainStop();
    levelFailed();
}

void TrainTaxiManager::levelFailed() {
    HapticFeedback::lightImpact();
    // Failure is reported only during play and the flag is dropped right after, so a second crash
    // in the same round reports nothing more.
    if (playing) {
        MiniGamesManager::Instance().miniGameFailed();
    }
    playing = false;
    // Without this, a press after the crash would set the train moving again through fixedUpdate.
    prepared = false;
}

// Past the last set the count restarts at 0, or at 1 once the overall level number has reached the
// number of sets. With three sets, 2 stays 2, while 3 becomes 0 at level number 2 and 1 at level
// number 5.
int TrainTaxiManager::wrapped(int next, int levelNumber) const {
    const auto sets = static_cast<int>(playgroundType.size());
    if (next < sets) {
        return next;
    }
    return levelNumber >= sets ? 1 : 0;
}

void TrainTaxiManager::miniGameCompleted() {
    if (!playing) {
        return;
    }
    auto& store = scene().store();
    // Read before the win is reported, so the wrap below works with the number as it stood during
    // the round.
    const int levelNumber = store.GetInt("currentLevel", 0);
    MiniGamesManager::Instance().miniGameCompleted();
    // Only the index moves on here; the scenery on screen stays until changeLevel runs for the
    // next round.
    levelPlaygroundType = wrapped(levelPlaygroundType + 1, levelNumber);
    store.SetInt("backgroundTypeTrainTaxi", levelPlaygroundType);
    playing = false;
    prepared = false;
    level = wrapped(level + 1, levelNumber);
    store.SetInt("levelTrainTaxi", level);
}

} // namespace game
