/*
 * Runs a round: it sets up a level from a table, brings one bus after another, counts the children
 * boarding and decides whether the level is won or lost. prepareMiniGame resets, loads the level
 * and sends the first bus, and startMiniGame lets the physics step read the finger. Holding it
 * makes the children run; lifting it closes the bus, and closeBus then queues the next bus or ends
 * the round. Children report through kidEntered and read kidsRushing, busOpen and the stop's
 * points from here. Delayed steps go through invoke by name, so resetStatus clears what they
 * depend on.
 */
#include "game/minigames/commuters/CommutersManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiSystem.h"
#include "game/common/SceneInstance.h"
#include "game/common/Sounds.h"
#include "game/flow/HapticFeedback.h"
#include "game/flow/MiniGamesManager.h"
#include "game/flow/PickupTextManager.h"
#include "game/kit/ShowOnly.h"
#include "game/minigames/commuters/Bus.h"
#include "game/minigames/commuters/BusExplodeObject.h"
#include "game/minigames/commuters/CommuterKid.h"
#include "game/minigames/commuters/CommuterKidInsideBus.h"
#include "game/rewards/Key.h"
#include "game/rewards/KeyManager.h"
#include "game/services/GameConfig.h"
#include "game/services/QuilloAnalytics.h"

#include <array>
#include <optional>

namespace game {

namespace {

// One row of the level table; buses in order. A seated count left out keeps the value already there.
struct CommuterLevel {
    int kids;
    int buses;
    // Capacity counts boarding children alone; those already seated are not taken off it.
    std::array<int, CommutersManager::busSlots> capacities;
    std::array<std::optional<int>, CommutersManager::busSlots> seated;
};

const std::array<CommuterLevel, CommutersManager::maxLevel + 1>& levelTable() {
    // The row number is the stored level. In the first row 55 children meet buses for 45 and 25,
    // so 15 places may stay empty, and the second bus arrives with 20 seated.
    static const std::array<CommuterLevel, CommutersManager::maxLevel + 1> levels{{
        {55, 2, {45, 25}, {std::nullopt, 20}},
        {85, 3, {40, 40, 24}, {5, 5, 21}},
        {70, 4, {25, 27, 35, 30}, {20, 18, 10, 15}},
        {40, 2, {30, 28}, {15, 17}},
        {100, 3, {33, 40, 31}, {12, 5, 14}},
        {105, 5, {45, 30, 25, 24, 28}, {0, 15, 20, 21, 17}},
        {40, 2, {25, 26}, {20, 19}},
        {100, 4, {30, 24, 40, 35}, {15, 21, 5, 10}},
        {60, 3, {25, 25, 25}, {20, 20, 20}},
        {110, 4, {40, 25, 45, 31}, {5, 20, 0, 14}},
        {77, 2, {45, 40}, {0, 5}},
        {125, 5, {32, 30, 40, 45, 25}, {13, 15, 5, 0, 20}},
        {90, 3, {33, 33, 35}, {12, 12, 10}},
        {55, 2, {27, 40}, {18, 5}},
        {130, 4, {40, 45, 30, 35}, {5, 0, 15, 10}},
        {105, 3, {45, 35, 40}, {0, 10, 5}},
    }};
    return levels;
}

// Designer values of a round.
const engine::Vector3 busArrival{35.84F, -0.37F, 0.0F}; // under busParent; its animation brings it in
constexpr float nextBusPause = 1.5F;
constexpr float wowDelay = 0.75F;
constexpr float perfectDelay = 0.5F;

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->setActive(active);
    }
}

} // namespace

CommutersManager::CommutersManager() {
    // invoke finds a step by these names, so they must match the strings in closeBus.
    defineOperation("busCloseAnim", &CommutersManager::busCloseAnim);
    defineOperation("nextBus", &CommutersManager::nextBus);
}

CommutersManager& CommutersManager::Instance() {
    return sceneInstance<CommutersManager>("CommutersManager");
}

void CommutersManager::awake() {
    levelPlaygroundType = scene().store().GetInt("backgroundTypeCommuters", 0);
    levelCommuter = scene().store().GetInt("levelCommuter", 0);
    // Ignores just this pair of layers: waiting children walk through the door, while layer 0,
    // which boarded ones get, still meets it.
    engine::Physics::ignoreLayerCollision(scene(), CommuterKid::waitingLayer, CommuterKid::doorLayer);
    if (busDoorCol) {
        busDoorCol->setLayer(CommuterKid::doorLayer);
    }
}

std::array<engine::Ref<engine::GameObject>*, 4> CommutersManager::bars() {
    return {&studentsToCatch2, &studentsToCatch3, &studentsToCatch4, &studentsToCatch5};
}

std::array<std::vector<engine::Ref<engine::GameObject>>*, 4> CommutersManager::marks() {
    return {&finishedStudentsObj2, &finishedStudentsObj3, &finishedStudentsObj4, &finishedStudentsObj5};
}

void CommutersManager::prepareMiniGame() {
    resetStatus(false);
    // Has to come before newBus, which reads the capacities and the number of children set here.
    changeLevel();
    newBus();
    setActive(blockBeginning, true);
}

void CommutersManager::startMiniGame() {
    playing = true;
    setActive(blockBeginning, false);
}

void CommutersManager::secondChance() {
    // Replays the bus that was at the stop with the children who were waiting when it came. With
    // 55 children and 44 gone on the first bus, 11 are made again and totalKidsInside goes back to
    // 44.
    resetStatus(true);
    kids(savedNumberOfKids);
    newBus();
}

void CommutersManager::destroyLevelObjects() {
    for (Bus* each : scene().findObjectsOfType<Bus>(true)) {
        scene().destroy(each->gameObject());
    }
    for (CommuterKid* kid : scene().findObjectsOfType<CommuterKid>(true)) {
        scene().destroy(kid->gameObject());
    }
    for (CommuterKidInsideBus* seated : scene().findObjectsOfType<CommuterKidInsideBus>(true)) {
        scene().destroy(seated->gameObject());
    }
}

void CommutersManager::setBusColliders(bool active) {
    for (const auto& collider : busColliders) {
        setActive(collider, active);
    }
}

void CommutersManager::resetStatus(bool secondChanceBool) {
    destroyLevelObjects();
    playing = false;
    // Calls still pending from the previous round then find no bus due and no bus to close.
    busesDue_ = 0;
    closingBus_ = {};
    kidsRushing = false;
    busOpen = false;
    kidsInside = 0;
    if (secondChanceBool) {
        currentBus = savedCurrentBus;
        totalKidsInside = howManyKids - savedNumberOfKids;
    } else {
        number = 0;
        currentBus = 0;
        finishedBuses = 0;
        totalKidsInside = 0;
        currentBusCapacity = 0;
        for (auto* bar : marks()) {
            for (std::size_t i = 0; i < bar->size() && i <= 5; ++i) {
                setActive((*bar)[i], false);
            }
        }
    }
    setBusColliders(true);
}

void CommutersManager::changeLevel() {
    howManyBuses = 0;
    kidsInside = 0;
    const CommuterLevel& level =
        levelTable()[static_cast<std::size_t>(engine::Mathf::clamp(levelCommuter, 0, maxLevel))];
    howManyKids = level.kids;
    howManyBuses = level.buses;
    busCapacity.resize(busSlots);
    busInsideKids.resize(busSlots);
    for (std::size_t i = 0; i < busSlots; ++i) {
        // Slots past the level's buses are filled too, with a capacity of 0; they stay unused
        // because closeBus stops at howManyBuses.
        busCapacity[i] = level.capacities[i];
        if (level.seated[i]) {
            busInsideKids[i] = *level.seated[i];
        }
    }
    kids(howManyKids);
    selectBar(howManyBuses);
    showBackground();
}

void CommutersManager::kids(int count) {
    number = 0;
    for (int i = 0; i < count; ++i) {
        createKid();
    }
}

void CommutersManager::showBackground() {
    showOnly(playgroundType, levelPlaygroundType);
}

void CommutersManager::selectBar(int howMany) {
    auto all = bars();
    for (auto* bar : all) {
        setActive(*bar, false);
    }
    // Two, three and four buses map to bars 0, 1 and 2; anything else, five included, takes the
    // last bar.
    const bool ownBar = howMany >= 2 && howMany <= 4;
    setActive(*all[ownBar ? static_cast<std::size_t>(howMany - 2) : all.size() - 1], true);
}

// Only the first child may carry the level's key.
void CommutersManager::createKid() {
    if (!commuterKid) {
        return;
    }
    engine::Transform* parent = busParent ? &busParent->transform() : nullptr;
    engine::GameObject& copy = scene().instantiate(commuterKid, parent, true);
    if (auto* kid = copy.getComponent<CommuterKid>()) {
        kid->number = number;
        kid->hasKey = number == 0 && Key::shownThisLevel(scene().store(), KeyManager::Instance().keys);
        kid->updateKey();
    }
    number += 1;
}

void CommutersManager::newBus() {
    if (!bus || currentBus < 0 || currentBus >= busSlots) {
        return;
    }
    engine::Transform* parent = busParent ? &busParent->transform() : nullptr;
    engine::GameObject& copy = scene().instantiate(bus, parent, true);
    copy.transform().setLocalScale(engine::Vector3::one());
    copy.transform().setLocalPosition(busArrival);
    const auto index = static_cast<std::size_t>(currentBus);
    currentBusCapacity = busCapacity[index];
    if (Bus* arriving = copy.getComponent<Bus>()) {
        arriving->howManyKidsInside = busInsideKids[index];
        arriving->updateKidsInside();
    }
    currentBusObj = copy;
    kidsInside = 0;
    // Taken when the bus arrives, before anyone boards, so it is the crowd a second chance
    // restores: 55 - 44 = 11.
    savedNumberOfKids = howManyKids - totalKidsInside;
    savedCurrentBus = currentBus; // a second chance replays the bus at the stop
}

void CommutersManager::nextBus() {
    if (busesDue_ > 0) {
        --busesDue_;
        newBus();
    }
}

void CommutersManager::update() {
    // Zero while fillRange or more places are free, 1 from a full bus on, and even steps between.
    deformLerp = engine::Mathf::clamp(static_cast<float>(kidsInside - currentBusCapacity + fillRange) /
                                          static_cast<float>(fillRange),
                                      0.0F, 1.0F);
}

void CommutersManager::fixedUpdate() {
    if (!playing) {
        return;
    }
    rushWhileHeld();
    // A burst in rushWhileHeld ends play, and the release test below must not close that bus as
    // well.
    if (!playing) {
        return;
    }
    // Lifting the finger with nobody aboard leaves the bus open, so a short tap does not use it
    // up.
    if (busOpen && scene().input().pointerReleased() && kidsInside > 0) {
        busOpen = false;
        closeBus();
    }
}

bool CommutersManager::fingerOnTheScene() const {
    auto& ui = scene().system<engine::UiSystem>();
    return !ui.isPointerOverUI() && ui.selectedObject() == nullptr;
}

void CommutersManager::rushWhileHeld() {
    kidsRushing = scene().input().pointerHeld() && busOpen && fingerOnTheScene();
    // One child over is forgiven: with a capacity of 45, 46 still hold and the 47th bursts the
    // bus. It takes a held finger to burst it.
    if (kidsRushing && kidsInside > currentBusCapacity + 1) {
        playing = false;
        busExploded();
        levelFailed();
    }
}

void CommutersManager::kidEntered() {
    // kidsInside starts again with each bus, while totalKidsInside runs through the round and
    // tells whether anybody is left.
    kidsInside += 1;
    totalKidsInside += 1;
    Sounds::play(Sound::Boarding);
    HapticFeedback::lightImpact();
}

float CommutersManager::praise() {
    const int c = currentBusCapacity;
    const int k = kidsInside;
    engine::GameObject* follow = nullptr;
    if (currentBusObj && currentBusObj->transform().childCount() > 0) {
        follow = &currentBusObj->transform().child(0)->gameObject();
    }
    PickupTextManager& texts = PickupTextManager::Instance();
    // Tested from the narrowest band outward, as each band contains the one before. For a capacity
    // of 45, 44 or more is a wow, 40 to 43 perfect and 35 to 39 good. The result is the delay
    // before the close animation starts.
    if (k >= c - 1) {
        texts.createWowText(follow, engine::Vector3{});
        play(wowExplosion);
        return wowDelay;
    }
    if (k >= c - 5) {
        texts.createPerfectText(follow, engine::Vector3{});
        play(perfectExplosion);
        return perfectDelay;
    }
    if (k >= c - 10) {
        texts.createGoodText(follow, engine::Vector3{});
    }
    return 0.0F;
}

void CommutersManager::play(const std::vector<engine::Ref<engine::ParticleSystem>>& effects) {
    for (const auto& effect : effects) {
        if (effect) {
            effect->play();
        }
    }
}

void CommutersManager::busesLeaving() {
    busOpen = false;
    for (CommuterKid* kid : scene().findObjectsOfType<CommuterKid>()) {
        kid->busClosing();
    }
    if (currentBusObj) {
        if (Bus* leaving = currentBusObj->getComponent<Bus>()) {
            leaving->busClosing();
        }
    }
}

void CommutersManager::markFinishedBus() {
    // closeBus has already raised finishedBuses, so the first bus gives index 0. The hidden bars
    // are marked too, which shows nothing.
    const auto mark = static_cast<std::size_t>(finishedBuses - 1);
    for (auto* bar : marks()) {
        if (mark < bar->size() && (*bar)[mark]) {
            engine::GameObject& shown = *(*bar)[mark];
            shown.setActive(true);
            if (auto* animator = shown.getComponent<engine::Animator>()) {
                animator->setTrigger("anim");
            }
        }
    }
}

void CommutersManager::closeBus() {
    const float delay = praise();
    closingBus_ = currentBusObj;
    invoke("busCloseAnim", delay);
    busesLeaving();
    currentBus += 1;
    finishedBuses += 1;
    // currentBus now points at the next bus. With buses and children left play goes on, children
    // left without a bus lose the level, and nobody left wins it, even with buses to spare.
    const bool waiting = totalKidsInside < howManyKids;
    if (currentBus < howManyBuses) {
        markFinishedBus();
        if (waiting) {
            ++busesDue_;
            // After a wow the close animation starts at 0.75 seconds and the next bus comes at
            // 2.25.
            invoke("nextBus", delay + nextBusPause);
            return;
        }
    } else if (waiting) {
        levelFailed();
        return;
    }
    engine::Log::line("COMPLETED!!");
    levelCompleted();
}

void CommutersManager::busCloseAnim() {
    if (!closingBus_) {
        return; // the level was set up again meanwhile
    }
    if (auto* animator = closingBus_->getComponent<engine::Animator>()) {
        animator->setTrigger("close");
    }
}

void CommutersManager::busExploded() {
    engine::Log::line("busexploded");
    for (CommuterKid* kid : scene().findObjectsOfType<CommuterKid>()) {
        kid->busExploded();
    }
    for (CommuterKidInsideBus* seated : scene().findObjectsOfType<CommuterKidInsideBus>()) {
        seated->busExploded();
    }
    for (BusExplodeObject* part : scene().findObjectsOfType<BusExplodeObject>()) {
        part->busExploded();
    }
    // Without the walls the burst can throw the bodies out of the bus's outline; resetStatus
    // switches them on again.
    setBusColliders(false);
    Sounds::play(Sound::Hit);
    HapticFeedback::mediumImpact();
}

void CommutersManager::levelFailed() {
    HapticFeedback::lightImpact();
    // Stops fixedUpdate from reading the finger; the level number is left alone, so the same level
    // comes again.
    playing = false;
    MiniGamesManager::Instance().miniGameFailed();
    QuilloAnalytics::Instance().LogAttributionEvent(GameConfig::Instance().settings.tokens.commutersFailed);
}

void CommutersManager::levelCompleted() {
    const auto backgrounds = static_cast<int>(playgroundType.size());
    // Both counters wrap: with three backgrounds 2 goes back to 0, and the level after maxLevel is
    // 0. They are stored before the completion is reported.
    levelPlaygroundType = levelPlaygroundType + 1 >= backgrounds ? 0 : levelPlaygroundType + 1;
    scene().store().SetInt("backgroundTypeCommuters", levelPlaygroundType);
    levelCommuter = levelCommuter + 1 > maxLevel ? 0 : levelCommuter + 1;
    scene().store().SetInt("levelCommuter", levelCommuter);
    playing = false;
    MiniGamesManager::Instance().miniGameCompleted();
}

} // namespace game
