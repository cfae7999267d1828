/*
 * Runs a play on two flags: prepared without playing waits for the tap, playing means the train
 * runs, and neither means no play is under way. update turns swipes into lane changes, which start
 * one delayed routine per wagon; the routines set up the per-wagon arrays, and fixedUpdate moves
 * the train, eases its speed and slides the wagons from them. These arrays share the index of
 * trainWagons and must be resized with it. A win advances and saves the scenery and colour
 * indexes, which the next readyTrain puts on show.
 */
#include "game/minigames/trainrush/TrainRushManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/store/SettingsStore.h"
#include "game/common/SceneInstance.h"
#include "game/common/Sounds.h"
#include "game/flow/HapticFeedback.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/trainrush/TrainRushCoin.h"
#include "game/minigames/trainrush/TrainRushMaterial.h"
#include "game/services/GameConfig.h"
#include "game/services/QuilloAnalytics.h"

namespace game {

using engine::Mathf;

namespace {
constexpr float resetAgainDelay = 0.01F;
constexpr const char* playgroundKey = "backgroundTypeTrainRush";
constexpr const char* levelKey = "levelTrainRush";
constexpr const char* trainMaterialKey = "backgroundTypeRushTrainMaterial";
constexpr const char* environmentMaterialKey = "backgroundTypeRushEnvironmentnMaterial";

// Steps through a list and wraps to 0: with three entries 0, 1, 2 are followed by 0. An empty list
// also gives 0, so readers must still check the index against the size.
int nextIndex(int value, std::size_t count) {
    return value + 1 >= static_cast<int>(count) ? 0 : value + 1;
}
} // namespace

TrainRushManager::TrainRushManager() {
    // changeLevel invokes this operation by its name, so the two strings have to match.
    defineOperation("resetLevel", &TrainRushManager::resetLevel);
}

TrainRushManager& TrainRushManager::Instance() {
    return sceneInstance<TrainRushManager>("TrainRushManager");
}

void TrainRushManager::awake() {
    auto& store = scene().store();
    levelPlaygroundType = store.GetInt(playgroundKey, 0);
    level = store.GetInt(levelKey, 0);
    currentTrainMaterial = store.GetInt(trainMaterialKey, 0);
    currentEnvironmentMaterial = store.GetInt(environmentMaterialKey, 0);
    fitPartArrays();
}

// resize keeps the values already there, so delays set for existing wagons survive and only new
// wagons start from zero. readyTrain calls this again to catch wagons added after awake.
void TrainRushManager::fitPartArrays() {
    const std::size_t parts = trainWagons.size();
    movingLeft.resize(parts, false);
    movingRight.resize(parts, false);
    timerMove.resize(parts, 0.0F);
    currentX.resize(parts, 0.0F);
    initialX.resize(parts, 0.0F);
    finalX.resize(parts, 0.0F);
    delay.resize(parts, 0.0F);
}

// The start of preparation and of a second chance: lane 0, standing still, waiting for the tap.
void TrainRushManager::readyTrain() {
    stopAllRoutines(); // a lane change still lagging from the last play must not move the new one
    crashed = false;
    changeLevel();
    currentLane = 0;
    playing = false;
    prepared = true;
    currentSpeed = 0.0F;
    newSpeed = 0.0F;
    refSpeed = 0.0F;
    swipeDelayCheck = false;
    swipeDelayTimer = 0.0F;
    fitPartArrays();
    for (std::size_t i = 0; i < trainWagons.size(); ++i) {
        movingLeft[i] = movingRight[i] = false;
        timerMove[i] = 0.0F;
        currentX[i] = 0.0F;
    }
    // Applies the zeroed offsets at once, so the wagons do not wait for the next fixed step to
    // stand in the middle lane.
    placeParts();
}

void TrainRushManager::prepareMiniGame() {
    // The checkpoint starts at the train's origin, so a second chance before the first checkpoint
    // restarts from the beginning.
    checkPointPos = {};
    if (train) {
        train->transform().setLocalPosition({});
    }
    readyTrain();
}

void TrainRushManager::secondChance() {
    if (train) {
        train->transform().setLocalPosition(checkPointPos);
    }
    readyTrain();
}

void TrainRushManager::startMiniGame() {
    playing = true;
    // Only the target speed is set; fixedUpdate eases currentSpeed up to it from standstill.
    newSpeed = speed;
}

void TrainRushManager::changeLevel() {
    for (const auto& set : playgroundType) {
        if (set) {
            set->setActive(false);
        }
    }
    // A stored index may not fit the list: with a single set, wrapCounter can save 1. Such an
    // index falls back to set 0.
    if (levelPlaygroundType < 0 || levelPlaygroundType >= static_cast<int>(playgroundType.size())) {
        levelPlaygroundType = 0;
    }
    if (!playgroundType.empty() && playgroundType[static_cast<std::size_t>(levelPlaygroundType)]) {
        playgroundType[static_cast<std::size_t>(levelPlaygroundType)]->setActive(true);
    }
    resetLevel();
    invoke("resetLevel", resetAgainDelay);
}

// Brings back the coins hidden by deleteCoin and has the coloured parts read the manager's current
// indexes again, so it must follow any change to those indexes.
void TrainRushManager::resetLevel() {
    for (TrainRushCoin* coin : scene().findObjectsOfType<TrainRushCoin>(true)) {
        coin->resetCoin();
    }
    for (TrainRushMaterial* material : scene().findObjectsOfType<TrainRushMaterial>(true)) {
        material->updateMaterial();
    }
}

void TrainRushManager::update() {
    SwipeMouse();
    // Runs after the swipe reading, so a swipe buffered in this frame gets its first retry in the
    // same frame.
    if (swipeDelayCheck) {
        retryBufferedSwipe(scene().clock().frameDeltaTime());
    }
}

void TrainRushManager::SwipeMouse() {
    const auto& input = scene().input();
    if (input.pointerWentDown()) {
        firstPressPos = input.pointerPosition();
        canSwipe = true;
    }
    const std::optional<engine::Swipe> swipe = swipes_.update(input);
    if (input.pointerReleased()) {
        canSwipe = false;
    }
    if (!swipe) {
        return;
    }
    secondPressPos = swipe->end;
    const engine::Vector2 travel = swipe->end - swipe->start;
    currentSwipe = travel / travel.magnitude(); // a recognised swipe always has some travel
    // Sounds for every recognised swipe, including up and down and those that lead to no lane
    // change.
    Sounds::play(Sound::Swipe);
    switch (swipe->direction) {
    case engine::SwipeDirection::Up:
        engine::Log::line("up swipe");
        OnSwipeUp();
        break;
    case engine::SwipeDirection::Down:
        engine::Log::line("down swipe");
        OnSwipeDown();
        break;
    case engine::SwipeDirection::Left:
        engine::Log::line("left swipe");
        OnSwipeLeft();
        break;
    case engine::SwipeDirection::Right:
        engine::Log::line("right swipe");
        OnSwipeRight();
        break;
    }
}

void TrainRushManager::OnSwipeUp() {
    engine::Log::line("Swipe UP");
    canSwipe = false;
}

void TrainRushManager::OnSwipeDown() {
    engine::Log::line("Swipe Down");
    canSwipe = false;
}

void TrainRushManager::OnSwipeLeft() {
    engine::Log::line("Swipe Left");
    canSwipe = false;
    moveLeft(true);
}

void TrainRushManager::OnSwipeRight() {
    engine::Log::line("Swipe Right");
    canSwipe = false;
    moveRight(true);
}

bool TrainRushManager::moveLeft(bool delayAvailable) {
    return changeLane(-1, delayAvailable);
}

bool TrainRushManager::moveRight(bool delayAvailable) {
    return changeLane(1, delayAvailable);
}

bool TrainRushManager::partChangingLane(std::size_t part) const {
    return part < movingLeft.size() && (movingLeft[part] || movingRight[part]);
}

// Lanes are -1, 0 and 1 and a step is -1 or 1, so lane equal to step means there is no lane
// further that way. From lane 0 a left swipe gives -1, and a second one is refused because -1
// equals the step.
bool TrainRushManager::changeLane(int step, bool delayAvailable) {
    if (currentLane == step || !playing) {
        return false; // already in the outermost lane that way, or no play running
    }
    // The first wagon alone decides whether a new change may start; those behind it may still be
    // sliding.
    if (!partChangingLane(0)) {
        currentLane += step;
        for (std::size_t i = 0; i < trainWagons.size(); ++i) {
            startRoutine(partLaneChange(i, step));
        }
        engine::Log::line(step < 0 ? "turned left" : "turned right");
        return true;
    }
    // Holds a single swipe for update to retry: a newer one replaces its direction and restarts
    // its time. Retries pass false, so they cannot extend their own life.
    if (delayAvailable) {
        swipeDelayCheck = true;
        swipeLeftDelay = step < 0;
        swipeRightDelay = step > 0;
        swipeDelayTimer = 0.0F;
    }
    return false;
}

engine::Routine TrainRushManager::partLaneChange(std::size_t part, int step) {
    co_await engine::WaitForSeconds{delay[part]};
    // The lane is read now: a later swipe may have moved it on in the meantime.
    timerMove[part] = 0.0F;
    movingLeft[part] = step < 0;
    movingRight[part] = step > 0;
    // currentLane is already the target, so the start is one step back: moving from lane -1 to 0
    // slides from -10 to 0, and from 0 to 1 from 0 to 10.
    initialX[part] = laneWidth * static_cast<float>(currentLane - step);
    finalX[part] = laneWidth * static_cast<float>(currentLane);
    if (part < trainWagonsAnimator.size() && trainWagonsAnimator[part]) {
        trainWagonsAnimator[part]->setTrigger(step < 0 ? "left" : "right");
    }
}

// Tries the held swipe every frame until it succeeds or 0.15 s have passed. With a slide of 0.3 s
// and no delay on the first wagon, a swipe in the last half of the slide is carried out after it,
// while an earlier one expires.
void TrainRushManager::retryBufferedSwipe(float dt) {
    swipeDelayTimer += dt;
    const bool moved = swipeLeftDelay ? moveLeft(false) : (swipeRightDelay && moveRight(false));
    if (moved || swipeDelayTimer >= swipeDelayTime) {
        swipeDelayCheck = false;
        swipeDelayTimer = 0.0F;
    }
}

void TrainRushManager::fixedUpdate() {
    const float dt = scene().clock().deltaTime();
    // The train stands still only while prepared and waiting for the tap. After a win both flags
    // are false, so this still moves it while its speed runs down to zero.
    if ((playing || !prepared) && train) {
        engine::Transform& t = train->transform();
        t.setPosition(t.position() + engine::Vector3{0.0F, 0.0F, -currentSpeed * dt});
    }
    // refSpeed carries the smoothing's rate of change from one step to the next, so it has to be
    // cleared wherever the speed is reset by hand.
    currentSpeed = Mathf::smoothDamp(currentSpeed, newSpeed, refSpeed, smoothTime, dt);
    slideParts(dt);
    placeParts();
}

void TrainRushManager::slideParts(float dt) {
    for (std::size_t i = 0; i < trainWagons.size(); ++i) {
        if (!partChangingLane(i)) {
            continue;
        }
        timerMove[i] += dt;
        // The delay counts here on top of the routine's wait: with a delay of 0.1 s a wagon starts
        // to slide 0.2 s after the swipe and arrives at about 0.5 s. Progress is negative until
        // then, and the clamp holds the wagon at initialX.
        const float progress = timerMove[i] - delay[i];
        currentX[i] = Mathf::lerp(initialX[i], finalX[i], Mathf::clamp01(progress / timeToMove));
        if (progress >= timeToMove) {
            currentX[i] = finalX[i];
            // Clearing the flags ends the slide; for the first wagon it also opens the way for the
            // next lane change.
            movingLeft[i] = movingRight[i] = false;
            timerMove[i] = 0.0F;
        }
    }
}

void TrainRushManager::placeParts() {
    for (std::size_t i = 0; i < trainWagons.size(); ++i) {
        if (trainWagons[i]) {
            engine::Transform& t = trainWagons[i]->transform();
            // Only x comes from the slide; z is kept because it holds the wagon's place along the
            // train.
            t.setLocalPosition({currentX[i], 0.0F, t.localPosition().z});
        }
    }
}

void TrainRushManager::checkPoint() {
    if (train) {
        // Stored as a local position because secondChance writes it back as one. The lane is not
        // kept: a restart begins in lane 0.
        checkPointPos = train->transform().localPosition();
    }
}

void TrainRushManager::crash() {
    crashed = true;
    currentSpeed = newSpeed = 0.0F;
    refSpeed = 0.0F; // left over, the smoothing would push the stopped train on
    levelFailed();
    for (std::size_t i = 0; i < movingLeft.size(); ++i) {
        // A wagon caught in mid-slide stays where it is, since slideParts skips wagons without a
        // flag.
        movingLeft[i] = movingRight[i] = false;
    }
}

void TrainRushManager::levelFailed() {
    HapticFeedback::lightImpact();
    // Tested before it is cleared below, so another hit after the loss, or one after a win, does
    // not report a second result.
    if (playing) {
        MiniGamesManager::Instance().miniGameFailed();
    }
    playing = prepared = false;
    QuilloAnalytics::Instance().LogAttributionEvent(GameConfig::Instance().settings.tokens.trainRushFailed);
}

// Past the last scenery set a counter starts again at 1 once the player has seen them all, else at 0.
int TrainRushManager::wrapCounter(int value, int count, int levelBefore) const {
    // With four sets, 2 is followed by 3; 3 is followed by 1 when levelBefore is at least 4,
    // otherwise by 0.
    if (value + 1 < count) {
        return value + 1;
    }
    return levelBefore >= count ? 1 : 0;
}

void TrainRushManager::miniGameCompleted() {
    // Lets each play win once: reaching the finish after a crash or touching it again must not
    // advance the saved indexes.
    if (!playing) {
        return;
    }
    auto& store = scene().store();
    // Read before the flow is told of the win, so both counters wrap by the value from before that
    // call.
    const int levelBefore = store.GetInt("currentLevel", 0);
    MiniGamesManager::Instance().miniGameCompleted();
    const auto sets = static_cast<int>(playgroundType.size());
    levelPlaygroundType = wrapCounter(levelPlaygroundType, sets, levelBefore);
    store.SetInt(playgroundKey, levelPlaygroundType);
    playing = prepared = false;
    level = wrapCounter(level, sets, levelBefore);
    store.SetInt(levelKey, level);
    // The main train list and the sand list set the cycle length for their whole group, so the
    // other lists of a group should be as long. An index past a shorter list leaves that part's
    // colour unchanged.
    currentTrainMaterial = nextIndex(currentTrainMaterial, mainTrainMaterial.size());
    currentEnvironmentMaterial = nextIndex(currentEnvironmentMaterial, sandMaterial.size());
    store.SetInt(trainMaterialKey, currentTrainMaterial);
    store.SetInt(environmentMaterialKey, currentEnvironmentMaterial);
}

void TrainRushManager::finishLine() {
    miniGameCompleted();
    newSpeed = 0.0F;
}

} // namespace game
