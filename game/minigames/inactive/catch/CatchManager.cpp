/*
 * Runs the rounds of the chase. prepareMiniGame lays out the stored level with play switched off,
 * and startMiniGame then sets the playing flag that the walkers and the stick read on each physics
 * step. Catches arrive through kidCaught, which grows the line that caught kids follow and
 * completes the level at the target count. Completing or failing stops the player and reports to
 * MiniGamesManager, but only completing moves the stored level and scenery on.
 */
#include "game/minigames/inactive/catch/CatchManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/SettingsStore.h"
#include "game/common/SceneInstance.h"
#include "game/flow/HapticFeedback.h"
#include "game/flow/MiniGamesManager.h"
#include "game/kit/SlotBarWidget.h"
#include "game/minigames/inactive/InactiveKeyRule.h"
#include "game/minigames/inactive/catch/CatchOtherKid.h"
#include "game/minigames/inactive/catch/CatchTeacher.h"
#include "game/minigames/inactive/catch/JoystickController.h"
#include "game/rewards/KeyManager.h"
#include "game/services/GameConfig.h"
#include "game/services/QuilloAnalytics.h"

#include <algorithm>
#include <array>

namespace game {

namespace {
// Both tables are indexed by level, 0 to 12, and have to be changed together: level 7 has 5 kids
// and no teacher, level 12 has 5 kids and 2 teachers.
constexpr std::array<int, CatchManager::lastLevel + 1> kidsToCatch{2, 3, 2, 3, 4, 4, 2, 5, 3, 4, 4, 5, 5};
constexpr std::array<int, CatchManager::lastLevel + 1> teachersOnWatch{0, 0, 1, 1, 0, 1, 2, 0, 2, 1, 2, 0, 2};

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->setActive(active);
    }
}

template <class T> T* componentOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->getComponent<T>() : nullptr;
}
} // namespace

CatchManager& CatchManager::Instance() {
    return sceneInstance<CatchManager>("CatchManager");
}

// Clamps the level into the table, so -3 gives the 2 kids of level 0 and 20 gives the 5 of level
// 12.
int CatchManager::kidsToCatchAt(int level) {
    return kidsToCatch[static_cast<std::size_t>(level < 0 ? 0 : (level > lastLevel ? lastLevel : level))];
}

// Unlike the kid count this does not clamp: level 13 gives no teacher, although level 12 has 2.
int CatchManager::teachersAt(int level) {
    return level < 0 || level > lastLevel ? 0 : teachersOnWatch[static_cast<std::size_t>(level)];
}

void CatchManager::awake() {
    levelPlaygroundType = scene().store().GetInt("playgroundType", 0);
    levelCatch = scene().store().GetInt("levelCatch", 0);
}

void CatchManager::prepareMiniGame() {
    playing = false;
    changeLevel();
}

void CatchManager::startMiniGame() {
    playing = true;
}

// Keeps the caught kids and the count and only moves everyone to new places. Play stays off until
// startMiniGame, and the stick has to be brought back because stopPlayer hid it.
void CatchManager::secondChance() {
    playing = false;
    newPositions(true);
    if (joystickController) {
        joystickController->StartStopController(true);
    }
    setActive(joyStick, true);
}

void CatchManager::stopMiniGame() {
    playing = false;
    stopPlayer();
}

void CatchManager::changeLevel() {
    resetStatus();
    howManyKidsToCatch = kidsToCatchAt(levelCatch);
    // Has to be set before selectBar, which takes the number of kids as its argument but reads the
    // teachers from this field.
    howManyTeachers = teachersAt(levelCatch);
    selectBar(howManyKidsToCatch);
    newPositions(false);
}

// The stick is hidden when a round ends; a new round brings it back.
void CatchManager::resetStatus() {
    finishedStudents = 0;
    // Slot 0 of the line is the player, so the first caught kid has someone to follow.
    kidsCaught.assign(1, player);
    for (std::size_t kid = 0; kid < otherKids.size(); ++kid) {
        setMaterial(kid, initialMat);
    }
    for (const auto* slots :
         {&finishedStudentsObj2, &finishedStudentsObj3, &finishedStudentsObj4, &finishedStudentsObj5}) {
        SlotBarWidget::clear(*slots);
    }
    setActive(joyStick, true);
    if (joystickController) {
        joystickController->StartStopController(true);
    }
}

void CatchManager::selectBar(int howManyStudents) {
    for (std::size_t i = 0; i < otherKids.size(); ++i) {
        // The kids shown are the first ones in the list: with 3 to catch, indices 0 to 2 are
        // active and the rest are off.
        setActive(otherKids[i], static_cast<int>(i) < howManyStudents);
    }
    for (std::size_t i = 0; i < teachers.size(); ++i) {
        setActive(teachers[i], static_cast<int>(i) < howManyTeachers);
    }
    setActive(studentsToCatch2, howManyStudents == 2);
    setActive(studentsToCatch3, howManyStudents == 3);
    setActive(studentsToCatch4, howManyStudents == 4);
    // The bar for 5 also serves as the fallback for a count that has no bar of its own.
    setActive(studentsToCatch5, howManyStudents != 2 && howManyStudents != 3 && howManyStudents != 4);
}

// Draws random spots until a free one comes up, marks it taken and moves the walker there. A
// walker that wanders also gets a fresh target.
void CatchManager::placeOnFreeSpot(engine::GameObject& walker) {
    if (randomPosition.empty()) {
        return;
    }
    const int spots = static_cast<int>(randomPosition.size());
    // The loop below ends only if some spot is free, so this test has to come first.
    if (std::count(positionTaken.begin(), positionTaken.end(), 0) == 0) {
        return; // more walkers than spots: the rest stay where they are
    }
    int spot = scene().random().range(0, spots);
    while (positionTaken[static_cast<std::size_t>(spot)] != 0) {
        spot = scene().random().range(0, spots);
    }
    positionTaken[static_cast<std::size_t>(spot)] = 1;
    if (const auto& place = randomPosition[static_cast<std::size_t>(spot)]) {
        walker.transform().setPosition(place->transform().position());
    }
    if (auto* wanderer = walker.getComponent<CatchWanderer>()) {
        // Restarts the stuck check from the new place, so time gathered before the move does not
        // count.
        wanderer->lastPos = walker.transform().position();
        wanderer->timer = 0.0F;
        wanderer->pickNewSpot();
    }
}

// Only the first kid may carry the level's key.
void CatchManager::newPositions(bool secondChance) {
    // Frees the spots once per layout, so walkers placed in the same call never share one.
    positionTaken.assign(randomPosition.size(), 0);
    const bool keyThisLevel = InactiveKeyRule::carriesKey(scene().store(), KeyManager::Instance().keys);
    for (std::size_t kid = 0; kid < otherKids.size(); ++kid) {
        if (!otherKids[kid]) {
            continue;
        }
        auto* other = otherKids[kid]->getComponent<CatchOtherKid>();
        // Inactive kids are placed too and use up spots, so the spots have to cover the full lists
        // of kids and teachers, not just those on show.
        placeOnFreeSpot(*otherKids[kid]);
        if (other != nullptr) {
            if (!secondChance) {
                other->caught = false;
                other->numberInLine = 0;
            }
            other->carryKey(kid == 0 && keyThisLevel);
        }
        if (!secondChance) {
            setMaterial(kid, initialMat);
        }
    }
    for (const auto& teacher : teachers) {
        if (teacher) {
            placeOnFreeSpot(*teacher);
        }
    }
    showScenery();
    if (player && playerPos) {
        player->transform().setPosition(playerPos->transform().position());
    }
}

void CatchManager::showScenery() {
    const int sets = static_cast<int>(playgroundType.size());
    // A stored index outside the list shows set 0 instead, without changing the stored value.
    const int shown = levelPlaygroundType >= 0 && levelPlaygroundType < sets ? levelPlaygroundType : 0;
    for (int i = 0; i < sets; ++i) {
        setActive(playgroundType[static_cast<std::size_t>(i)], i == shown);
    }
}

void CatchManager::setMaterial(std::size_t kid, const std::shared_ptr<engine::Material>& material) {
    if (kid < rendOtherStudent.size() && rendOtherStudent[kid] && material) {
        rendOtherStudent[kid]->setSharedMaterial(0, material);
    }
}

// Paints the kid, adds it to the end of the line and fills the next progress slot. whichKid has to
// match the kid's index in rendOtherStudent.
void CatchManager::kidCaught(int whichKid, engine::GameObject& kid) {
    setMaterial(static_cast<std::size_t>(whichKid), finalMat);
    finishedStudents += 1;
    if (auto* other = kid.getComponent<CatchOtherKid>()) {
        // The place in line equals the kid's index in kidsCaught. On the second catch the count is
        // 2, the line grows to 3 entries, the kid takes index 2 and follows the one at index 1.
        other->numberInLine = finishedStudents;
        other->caught = true;
    }
    kidsCaught.resize(static_cast<std::size_t>(finishedStudents) + 1);
    kidsCaught[0] = player;
    kidsCaught[static_cast<std::size_t>(finishedStudents)] = kid;
    for (const auto* slots :
         {&finishedStudentsObj2, &finishedStudentsObj3, &finishedStudentsObj4, &finishedStudentsObj5}) {
        // All four bars are filled alike, as selectBar leaves just one of them showing. Slots
        // count from 0, hence the minus one.
        SlotBarWidget::fill(*slots, finishedStudents - 1);
    }
    if (finishedStudents >= howManyKidsToCatch) {
        levelCompleted();
    }
    HapticFeedback::lightImpact();
}

// Stopping the controller also zeroes the velocity of the body it drives, so the player does not
// slide on from the last drag.
void CatchManager::stopPlayer() {
    if (auto* animator = componentOf<engine::Animator>(player)) {
        animator->setBool("walking", false);
    }
    if (joystickController) {
        joystickController->StartStopController(false);
    }
    setActive(joyStick, false);
}

void CatchManager::levelCompleted() {
    // Only a round in play reports, and only once.
    if (!playing) {
        return;
    }
    stopPlayer();
    auto& store = scene().store();
    const int sets = static_cast<int>(playgroundType.size());
    // Steps through the scenery sets in a circle: with 3 sets, 2 is followed by 0. Levels wrap the
    // same way, from 12 back to 0. Both are saved under the keys awake reads, before the
    // completion is reported.
    levelPlaygroundType = levelPlaygroundType + 1 >= sets ? 0 : levelPlaygroundType + 1;
    store.SetInt("playgroundType", levelPlaygroundType);
    levelCatch = levelCatch + 1 > lastLevel ? 0 : levelCatch + 1;
    store.SetInt("levelCatch", levelCatch);
    playing = false;
    MiniGamesManager::Instance().miniGameCompleted();
}

// Leaves the stored level and scenery as they are, so the next preparation lays out the same
// level.
void CatchManager::levelFailed() {
    HapticFeedback::lightImpact();
    stopPlayer();
    playing = false;
    MiniGamesManager::Instance().miniGameFailed();
    QuilloAnalytics::Instance().LogAttributionEvent(GameConfig::Instance().settings.tokens.catchFailed);
}

} // namespace game
