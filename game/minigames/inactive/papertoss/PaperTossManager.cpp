/*
 * Runs a round of throwing balls at a bin: it sets up the level, counts throws, hits and finished
 * flights, and decides between a win and a failure. prepareMiniGame must come first, since it
 * loads the level's numbers and resets the counts; startMiniGame then opens play. throwPaper
 * counts a ball as it leaves, while paperDunked and throwPaperFinished count how it ended and may
 * end the round. The playing flag gates both endings, so one result is reported until play starts
 * again. Level, scenery and bin model are kept in the settings store and move on together after a
 * win.
 */
#include "game/minigames/inactive/papertoss/PaperTossManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/common/SceneInstance.h"
#include "game/flow/HapticFeedback.h"
#include "game/flow/MiniGamesManager.h"
#include "game/kit/SlotBarWidget.h"
#include "game/minigames/inactive/InactiveKeyRule.h"
#include "game/minigames/inactive/papertoss/PaperToss.h"
#include "game/minigames/inactive/papertoss/PaperTossBucket.h"
#include "game/minigames/inactive/papertoss/PaperTossLauncher.h"
#include "game/rewards/KeyManager.h"
#include "game/services/GameConfig.h"
#include "game/services/QuilloAnalytics.h"

#include <algorithm>
#include <array>
#include <string>

namespace game {

namespace {
// Both tables are indexed by level and sized from lastLevel. Raising lastLevel without adding
// entries still compiles and fills the rest with zeros, which would give levels with no balls and
// no hits needed. Level 3, for example, gives 10 balls and asks for 4 hits.
constexpr std::array<int, PaperTossManager::lastLevel + 1> papers{6, 6, 5, 10, 5, 8, 12, 5,
                                                                  3, 7, 4, 10, 8, 4, 10};
constexpr std::array<int, PaperTossManager::lastLevel + 1> hits{2, 3, 2, 4, 3, 4, 5, 3, 2, 4, 3, 5, 4, 2, 4};
constexpr int papersPastTable = 5;
constexpr int hitsPastTable = 2;
constexpr float nextPaperAfter = 0.15F;

bool inTable(int level) {
    return level >= 0 && level <= PaperTossManager::lastLevel;
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->setActive(active);
    }
}
} // namespace

// Registers methods under names so they can be called by string. The delayed invoke in throwPaper
// finds newPaper this way, so the two strings must stay equal.
PaperTossManager::PaperTossManager() {
    defineOperation("newPaper", &PaperTossManager::newPaper);
    defineOperation("newBucketPos", &PaperTossManager::newBucketPos);
    defineOperation("activatePapersAgain", &PaperTossManager::activatePapersAgain);
}

PaperTossManager& PaperTossManager::Instance() {
    return sceneInstance<PaperTossManager>("PaperTossManager");
}

int PaperTossManager::papersAt(int level) {
    return inTable(level) ? papers[static_cast<std::size_t>(level)] : papersPastTable;
}

int PaperTossManager::hitsAt(int level) {
    return inTable(level) ? hits[static_cast<std::size_t>(level)] : hitsPastTable;
}

void PaperTossManager::awake() {
    auto& store = scene().store();
    levelPaperToss = store.GetInt("levelPaperToss", 0);
    levelPlaygroundType = store.GetInt("backgroundTypePaperToss", 0);
    currentBucket = store.GetInt("bucketType", 0);
}

// The order matters: old balls go before a new one is made, and changeLevel sets the ball and hit
// numbers that the label and the key draw below depend on. placeKey comes last because it compares
// the hits with the number just drawn.
void PaperTossManager::prepareMiniGame() {
    playing = false;
    resetStatus(false);
    changeLevel();
    newPaper();
    updatePaperText();
    bucketWithKey = scene().random().range(0, howManyPapersToWin - 1);
    placeBucket(0);
    placeKey();
}

void PaperTossManager::destroyBalls(bool thrownOnly) {
    for (papertoss::PaperToss* ball : scene().findObjectsOfType<papertoss::PaperToss>(true)) {
        if (!thrownOnly || ball->thrown) {
            scene().destroy(ball->gameObject());
        }
    }
}

void PaperTossManager::resetStatus(bool /*secondChance*/) {
    destroyBalls(false);
    currentPaper = 0;
    papersDunked = 0;
    papersFinishedTrajectory = 0;
    papersThrown = 0;
    // All four bars are cleared, whichever one the last level showed, so the next level can switch
    // bars without finding old marks.
    for (const auto* slots : {&papersDunkedObj2, &papersDunkedObj3, &papersDunkedObj4, &papersDunkedObj5}) {
        SlotBarWidget::clear(*slots);
    }
}

void PaperTossManager::changeLevel() {
    papersDunked = 0;
    totalPapers = papersAt(levelPaperToss);
    howManyPapersToWin = hitsAt(levelPaperToss);
    setActive(papersBar2, howManyPapersToWin == 2);
    setActive(papersBar3, howManyPapersToWin == 3);
    setActive(papersBar4, howManyPapersToWin == 4);
    // The last bar also serves as the fallback for any count other than 2, 3 or 4, so exactly one
    // of the conditions holds for every level.
    setActive(papersBar5, howManyPapersToWin != 2 && howManyPapersToWin != 3 && howManyPapersToWin != 4);
    showScenery();
    if (auto* bucket = bucketObj ? bucketObj->getComponent<PaperTossBucket>() : nullptr) {
        bucket->showModel(currentBucket);
    }
}

// Turns the stored scenery number into a usable index, falling back to 0 when it is out of range.
// showScenery and placeBucket both go through it, so the bin's places belong to the scenery on
// show.
int PaperTossManager::scenerySet() const {
    const int sets = static_cast<int>(playgroundType.size());
    return levelPlaygroundType >= 0 && levelPlaygroundType < sets ? levelPlaygroundType : 0;
}

void PaperTossManager::showScenery() {
    for (std::size_t i = 0; i < playgroundType.size(); ++i) {
        setActive(playgroundType[i], static_cast<int>(i) == scenerySet());
    }
}

// The places are the children of the current scenery's parent object. With no bin, no parent or a
// place out of range, both the bin and currentBucketPos stay as they were.
void PaperTossManager::placeBucket(int place) {
    const auto set = static_cast<std::size_t>(scenerySet());
    if (!bucketObj || set >= bucketsParent.size() || !bucketsParent[set]) {
        return;
    }
    const engine::Transform& places = bucketsParent[set]->transform();
    if (place < 0 || place >= places.childCount()) {
        return;
    }
    currentBucketPos = place;
    bucketObj->transform().setPosition(places.child(place)->position());
}

// The bin carries the key only while the hits so far match the drawn number.
void PaperTossManager::placeKey() {
    if (auto* bucket = bucketObj ? bucketObj->getComponent<PaperTossBucket>() : nullptr) {
        bucket->carryKey(papersDunked == bucketWithKey &&
                         InactiveKeyRule::carriesKey(scene().store(), KeyManager::Instance().keys));
    }
}

void PaperTossManager::newPaper() {
    if (paperTossLauncher) {
        paperTossLauncher->createNewPaper();
    }
}

void PaperTossManager::updatePaperText() {
    // currentPaper counts balls already thrown, so the label shows those left: after two throws
    // out of 6 it reads 4/6.
    const std::string text = std::to_string(totalPapers - currentPaper) + "/" + std::to_string(totalPapers);
    for (const auto& label : currentPaperText) {
        if (label) {
            label->setText(text);
        }
    }
}

void PaperTossManager::startMiniGame() {
    playing = true;
    // Clears thrown balls but keeps one still in hand, which newPaper then leaves alone; a new
    // ball appears only if none was waiting.
    destroyBalls(true);
    newPaper();
    if (paperTossLauncher) {
        paperTossLauncher->ignoreThisPress();
    }
}

void PaperTossManager::stopMiniGame() {
    playing = false;
}

void PaperTossManager::throwPaper() {
    paperReadyToThrow = false;
    // Both counts are saved before this throw changes them, because secondChance returns to the
    // state just ahead of the last throw.
    savedNumberOfPapersDunked = papersDunked;
    savedCurrentPaper = currentPaper;
    papersThrown += 1;
    currentPaper += 1;
    // Tested after the increment, so the last ball schedules no successor: with 6 balls, the sixth
    // throw makes currentPaper 6 and nothing follows.
    if (currentPaper < totalPapers) {
        invoke("newPaper", nextPaperAfter);
    }
    updatePaperText();
    HapticFeedback::lightImpact();
}

void PaperTossManager::paperDunked() {
    // The hit is added before the flight is counted as finished, so the win test already sees it.
    // This method calls throwPaperFinished itself; reporting the same ball there again would count
    // its flight twice.
    papersDunked += 1;
    throwPaperFinished();
    for (const auto* slots : {&papersDunkedObj2, &papersDunkedObj3, &papersDunkedObj4, &papersDunkedObj5}) {
        SlotBarWidget::fill(*slots, papersDunked - 1);
    }
}

void PaperTossManager::throwPaperFinished() {
    papersFinishedTrajectory += 1;
    // The win is tested first, so a last ball that brings the deciding hit wins instead of
    // failing. Failure waits for finished flights, not throws, so balls still in the air can
    // count.
    if (papersDunked >= howManyPapersToWin) {
        levelCompleted();
    } else if (papersFinishedTrajectory >= totalPapers) {
        levelFailed();
    }
}

void PaperTossManager::levelCompleted() {
    // Only a round in play reports, and only once: a ball still rolling after the end counts no more.
    if (!playing) {
        return;
    }
    auto& store = scene().store();
    const auto* bucket = bucketObj ? bucketObj->getComponent<PaperTossBucket>() : nullptr;
    const int models = bucket != nullptr ? static_cast<int>(bucket->buckets.size()) : 0;
    // Each number steps on and wraps to 0 past its end; with no models or sceneries it stays 0.
    // The new values are stored at once, but changeLevel is what applies them to the scene.
    currentBucket = currentBucket + 1 >= models ? 0 : currentBucket + 1;
    store.SetInt("bucketType", currentBucket);
    const int sets = static_cast<int>(playgroundType.size());
    levelPlaygroundType = levelPlaygroundType + 1 >= sets ? 0 : levelPlaygroundType + 1;
    store.SetInt("backgroundTypePaperToss", levelPlaygroundType);
    levelPaperToss = levelPaperToss + 1 > lastLevel ? 0 : levelPaperToss + 1;
    store.SetInt("levelPaperToss", levelPaperToss);
    playing = false;
    MiniGamesManager::Instance().miniGameCompleted();
}

void PaperTossManager::levelFailed() {
    if (!playing) {
        return;
    }
    HapticFeedback::lightImpact();
    playing = false;
    MiniGamesManager::Instance().miniGameFailed();
    QuilloAnalytics::Instance().LogAttributionEvent(GameConfig::Instance().settings.tokens.paperTossFailed);
}

// Back to the counts before the last throw; when too few balls are left for the hits still needed,
// enough balls come back (never more than the level has).
void PaperTossManager::secondChance() {
    playing = false;
    destroyBalls(false);
    currentPaper = savedCurrentPaper;
    // All balls were just destroyed, so earlier throws are counted as finished; otherwise the
    // failure test would wait for flights that can no longer end.
    papersFinishedTrajectory = savedCurrentPaper;
    papersDunked = savedNumberOfPapersDunked;
    // With 6 balls, 2 hits needed and none made, 5 were thrown before the last one. One left is
    // fewer than two needed, so currentPaper becomes 5 + 0 - 2 = 3 and three balls remain.
    if (totalPapers - currentPaper < howManyPapersToWin - papersDunked) {
        currentPaper = std::max(0, savedCurrentPaper + savedNumberOfPapersDunked - howManyPapersToWin);
        papersFinishedTrajectory = currentPaper;
    }
    newPaper();
    updatePaperText();
}

void PaperTossManager::setPapersInKinematic(bool kinematic) {
    for (papertoss::PaperToss* ball : scene().findObjectsOfType<papertoss::PaperToss>()) {
        if (ball->dunked && ball->rigid) {
            ball->rigid->setKinematic(kinematic);
        }
    }
}

// Freezes the dunked balls before anything else, even when the round is over or the bin has
// nowhere else to go. activatePapersAgain is the counterpart that hands them back to physics.
void PaperTossManager::newBucketPos() {
    setPapersInKinematic(true);
    if (!playing) {
        return;
    }
    const auto set = static_cast<std::size_t>(scenerySet());
    const int places =
        set < bucketsParent.size() && bucketsParent[set] ? bucketsParent[set]->transform().childCount() : 0;
    if (places < 2) {
        return;
    }
    int place = scene().random().range(0, places - 1);
    if (place >= currentBucketPos) {
        place += 1; // every place but the current one, each as likely
    }
    placeBucket(place);
    if (auto* animator = bucketObj->getComponent<engine::Animator>()) {
        animator->setTrigger("appear");
    }
    // The hit count may have changed since the last placement, so the key is decided anew for the
    // bin's new place.
    placeKey();
}

void PaperTossManager::activatePapersAgain() {
    setPapersInKinematic(false);
}

} // namespace game
