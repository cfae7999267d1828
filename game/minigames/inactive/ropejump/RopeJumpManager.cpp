/*
 * Runs a round of rope jumping: it places the kids, answers taps and decides who falls and how the
 * round ends. prepareMiniGame resets the counters, applies the level's row and places the kids;
 * startMiniGame then sets the rope swinging. From there RopeJumpRope passes on the swing's events,
 * which flip canBeOnTheGround, let the other kids draw their jumps and check the player. The
 * player loses by being on the ground while the rope sweeps it, and wins at the end of a jump once
 * finishedKids has reached howManyKids.
 */
#include "game/minigames/inactive/ropejump/RopeJumpManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiSystem.h"
#include "game/common/SceneInstance.h"
#include "game/flow/HapticFeedback.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/inactive/ropejump/RopeJumpOtherKid.h"
#include "game/services/GameConfig.h"
#include "game/services/QuilloAnalytics.h"

#include <array>
#include <initializer_list>

namespace game {

namespace {

constexpr float othersJumpWindow = 0.2F; // seconds: the others take off at random within it
// Must stay shorter than one turn of the rope, because makeKidsFall reads the kidJumped flags that
// the next turn draws again.
constexpr float fallAfter = 0.2F;
constexpr float safeAfterLanding = 0.05F;

// One row of the level table; `kidMaxJumps` replaces the first entries of the starting nines.
struct LevelRow {
    int kids;
    // Chance in percent that a kid below its jump limits jumps on a turn: at 65 the draw must be
    // 35 or more, which 65 of the values 0 to 99 are.
    float chance;
    // Turn on which no other kid jumps any more, since the test is currentJump < maxJumps: with 5,
    // whoever is left stays down on turn 5.
    int maxJumps;
    std::initializer_list<int> kidMaxJumps;
};

// Indexed by levelRopeJump, so the order of the rows is the order of the levels.
const std::array<LevelRow, RopeJumpManager::lastLevel + 1> levels{{
    {3, 65.0F, 5, {4}},
    {4, 65.0F, 6, {4, 5, 5}},
    {5, 70.0F, 7, {4, 5, 5, 6}},
    {6, 65.0F, 8, {5, 6, 6, 7}},
    {3, 50.0F, 9, {}},
    {4, 75.0F, 8, {6, 6, 7}},
    {6, 55.0F, 9, {6, 6, 7}},
    {3, 80.0F, 9, {7, 8, 9}},
    {5, 75.0F, 8, {7}},
    {6, 45.0F, 10, {}},
    {5, 85.0F, 10, {}},
    {4, 55.0F, 10, {}},
    {6, 90.0F, 12, {}},
}};

// Null for an empty reference or an object without the component, so callers test the result.
RopeJumpOtherKid* kidOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->getComponent<RopeJumpOtherKid>() : nullptr;
}

} // namespace

RopeJumpManager::RopeJumpManager() {
    // invoke asks for these two by name, so the strings must match those used in
    // ropeOthersJumpTrigger and playerJumpFinished.
    defineOperation("makeKidsFall", &RopeJumpManager::makeKidsFall);
    defineOperation("notSafe", &RopeJumpManager::notSafe);
}

RopeJumpManager& RopeJumpManager::Instance() {
    return sceneInstance<RopeJumpManager>("RopeJumpManager");
}

void RopeJumpManager::awake() {
    // levelCompleted writes these same two keys, and a first run with nothing stored begins at 0.
    levelPlaygroundType = scene().store().GetInt("playgroundRopeJumpType", 0);
    levelRopeJump = scene().store().GetInt("levelRopeJump", 0);
}

// The rope rests away from the feet until it swings; a fresh or revived round starts on safe ground.
void RopeJumpManager::resetRound() {
    finishedKids = 0;
    currentJump = 0;
    jumping = false;
    isSafe = true;
    canBeOnTheGround = true;
}

void RopeJumpManager::prepareMiniGame() {
    playing = false;
    resetRound();
    changeLevel();
}

void RopeJumpManager::changeLevel() {
    resetRound();
    // The row comes before the placing, because placeKid uses howManyKids to tell which kids to
    // hide.
    applyLevelRow();
    newPositions(false);
}

void RopeJumpManager::applyLevelRow() {
    howManyKids = 3;
    canJumpProbability = 50.0F;
    maxJumps = startingMaxJumps;
    // Sized to otherKids, so that ropeOthersJumpTrigger can index it with any kid; kids the row
    // does not name keep this limit.
    kidMaxJumps.assign(otherKids.size(), startingMaxJumps);
    // Level 4 and those past the table play the starting values.
    if (levelRopeJump < 0 || levelRopeJump > lastLevel || levelRopeJump == 4) {
        return;
    }
    const LevelRow& row = levels[static_cast<std::size_t>(levelRopeJump)];
    howManyKids = row.kids;
    canJumpProbability = row.chance;
    maxJumps = row.maxJumps;
    std::size_t kid = 0;
    // Level 1 gives 4, 5 and 5 to kids 0 to 2, while kid 3 keeps 9 and is stopped by the row's
    // maxJumps of 6 instead.
    for (const int jumps : row.kidMaxJumps) {
        if (kid < kidMaxJumps.size()) {
            kidMaxJumps[kid++] = jumps;
        }
    }
}

// A second chance brings back the player alone: the other kids keep their places and flags, so
// those already out stay out.
void RopeJumpManager::newPositions(bool secondChance) {
    if (auto* kid = kidOf(player)) {
        kid->showAnimated();
        kid->finished = false;
    }
    positionTaken.assign(otherKidsPosition.size(), 0);
    if (!secondChance) {
        kidInUse.assign(otherKids.size(), 0);
        kidFinished.assign(otherKids.size(), 0);
        kidJumped.assign(otherKids.size(), 0);
        for (std::size_t kid = 0; kid < otherKids.size(); ++kid) {
            placeKid(kid);
        }
    }
    showScenery();
    if (player && playerPos) {
        player->transform().setPosition(playerPos->transform().position());
        player->transform().setRotation(playerPos->transform().rotation());
    }
}

void RopeJumpManager::placeKid(std::size_t kid) {
    const engine::Ref<engine::GameObject>& object = otherKids[kid];
    if (!object) {
        return;
    }
    RopeJumpOtherKid* other = kidOf(object);
    if (other != nullptr) {
        other->finished = false;
    }
    // A hidden kid keeps the kidInUse of 0 set in newPositions, which makes the jump draw and the
    // fall skip it.
    if (static_cast<int>(kid) >= howManyKids) {
        object->setActive(false);
        return;
    }
    object->setActive(true);
    if (other != nullptr) {
        other->showAnimated();
    }
    kidInUse[kid] = 1;
    const int places = static_cast<int>(otherKidsPosition.size());
    // The redraw below ends only if a place is free. Each earlier kid took at most one, so a kid
    // whose index is below the number of places finds at least one open.
    if (places > 0 && static_cast<int>(kid) < places) {
        int place = scene().random().range(0, places);
        while (positionTaken[static_cast<std::size_t>(place)] != 0) {
            place = scene().random().range(0, places);
        }
        positionTaken[static_cast<std::size_t>(place)] = 1;
        const engine::Transform& at = otherKidsPosition[static_cast<std::size_t>(place)]->transform();
        object->transform().setPosition(at.position());
        object->transform().setRotation(at.rotation());
    }
    if (!otherKidsMats.empty()) {
        // One draw serves both the animated model and its limp twin, so a kid keeps its look when
        // it falls.
        const auto& material = otherKidsMats[static_cast<std::size_t>(
            scene().random().range(0, static_cast<int>(otherKidsMats.size())))];
        for (const auto* renderers : {&rendOtherStudent, &rendRagdollStudent}) {
            if (kid < renderers->size() && (*renderers)[kid]) {
                (*renderers)[kid]->setSharedMaterial(0, material);
            }
        }
    }
}

void RopeJumpManager::showScenery() {
    const int sets = static_cast<int>(playgroundType.size());
    // A stored index outside the list, as after a scenery was removed, shows the first one.
    const int shown = levelPlaygroundType >= 0 && levelPlaygroundType < sets ? levelPlaygroundType : 0;
    for (int i = 0; i < sets; ++i) {
        if (playgroundType[static_cast<std::size_t>(i)]) {
            playgroundType[static_cast<std::size_t>(i)]->setActive(i == shown);
        }
    }
}

void RopeJumpManager::startMiniGame() {
    playing = true;
    // Remembers a press made in this same frame for update, which ignores it once and then clears
    // the flag.
    startPress_ = scene().input().pointerWentDown();
    if (rope) {
        rope->setTrigger("anim");
    }
}

// The turn count and the kids already out carry on; the revived kid starts on safe ground, since the
// round was lost while the rope swept it.
void RopeJumpManager::secondChance() {
    playing = false;
    jumping = false;
    canBeOnTheGround = true;
    newPositions(true);
}

void RopeJumpManager::stopMiniGame() {
    playing = false;
    if (rope) {
        rope->setTrigger("stop");
    }
}

void RopeJumpManager::update() {
    // The press that started the round is not a jump.
    const bool press = scene().input().pointerWentDown() && !startPress_;
    startPress_ = false;
    if (press && playing && !jumping && !scene().system<engine::UiSystem>().isPointerOverUI()) {
        if (auto* kid = kidOf(player)) {
            kid->randomJump();
        }
        // A tap counts as a jump only while the rope is away from the ground. Otherwise jumping
        // stays false and the test below ends the round in this same update.
        jumping = canBeOnTheGround;
        isSafe = true;
    }
    // A press while the rope sweeps the ground is a jump into it.
    if (playing && !jumping && !canBeOnTheGround) {
        // The test runs in each update and not just on a press, so a player who stands still or
        // lands too early fails here too.
        levelFailed();
    }
}

// levelFailed clears playing, so when update has already ended the round this event does nothing.
void RopeJumpManager::checkFall() {
    if (playing && !jumping && !canBeOnTheGround) {
        levelFailed();
    }
}

void RopeJumpManager::playerJumpFinished() {
    jumping = false;
    invoke("notSafe", safeAfterLanding);
    // The win is tested on landing and not when the last kid falls, so the player still has to
    // finish a jump after that fall.
    if (finishedKids >= howManyKids) {
        levelCompleted();
    }
}

void RopeJumpManager::notSafe() {
    isSafe = false;
}

void RopeJumpManager::ropeOthersJumpTrigger() {
    // Counted before the draws, so the first turn is 1: a kid with a limit of 4 can jump on turns
    // 1 to 3 and stays down on turn 4.
    currentJump += 1;
    for (std::size_t kid = 0; kid < otherKids.size(); ++kid) {
        if (kidInUse[kid] == 0 || kidFinished[kid] != 0) {
            continue;
        }
        const int r = scene().random().range(0, 100);
        const bool jumps = currentJump < kidMaxJumps[kid] && currentJump < maxJumps &&
                           static_cast<float>(r) >= 100.0F - canJumpProbability;
        kidJumped[kid] = jumps ? 1 : 0;
        if (jumps) {
            if (RopeJumpOtherKid* other = kidOf(otherKids[kid])) {
                // The random delay keeps the kids from leaving the ground in one block.
                other->invoke("randomJump", scene().random().range(0.0F, othersJumpWindow));
            }
        }
    }
    invoke("makeKidsFall", fallAfter);
}

void RopeJumpManager::makeKidsFall() {
    for (std::size_t kid = 0; kid < otherKids.size(); ++kid) {
        if (kidInUse[kid] != 0 && kidFinished[kid] == 0 && kidJumped[kid] == 0) {
            dropOut(kid);
        }
    }
}

void RopeJumpManager::dropOut(std::size_t kid) {
    if (RopeJumpOtherKid* other = kidOf(otherKids[kid])) {
        other->goLimp();
        other->finished = true;
    }
    // The flag and the count change together. makeKidsFall skips kids already flagged, so none is
    // counted twice towards the win.
    kidFinished[kid] = 1;
    finishedKids += 1;
}

void RopeJumpManager::levelFailed() {
    HapticFeedback::lightImpact();
    if (rope) {
        rope->setTrigger("stop");
    }
    if (RopeJumpOtherKid* kid = kidOf(player); kid != nullptr && !kid->finished) {
        kid->goLimp();
        kid->finished = true;
    }
    // Stops update and checkFall from failing the same round again.
    playing = false;
    MiniGamesManager::Instance().miniGameFailed();
    QuilloAnalytics::Instance().LogAttributionEvent(GameConfig::Instance().settings.tokens.ropeJumpFailed);
}

void RopeJumpManager::levelCompleted() {
    // Only a round in play reports, and only once.
    if (!playing) {
        return;
    }
    if (RopeJumpOtherKid* kid = kidOf(player); kid != nullptr && kid->animator) {
        kid->animator->setBool("walking", false);
    }
    auto& store = scene().store();
    const int sets = static_cast<int>(playgroundType.size());
    // Wraps to the first scenery after the last: with three sets, 2 is followed by 0.
    levelPlaygroundType = levelPlaygroundType + 1 >= sets ? 0 : levelPlaygroundType + 1;
    store.SetInt("playgroundRopeJumpType", levelPlaygroundType);
    // Level 12 is followed by level 0. The new row takes effect at the next changeLevel.
    levelRopeJump = levelRopeJump + 1 > lastLevel ? 0 : levelRopeJump + 1;
    store.SetInt("levelRopeJump", levelRopeJump);
    playing = false;
    MiniGamesManager::Instance().miniGameCompleted();
    if (rope) {
        rope->setTrigger("stop");
    }
}

} // namespace game
