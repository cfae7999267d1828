/*
 * Runs the sorting puzzle: it sets up a level, deals the balls, passes taps on to the tubes and
 * decides the win. prepareMiniGame deals again until no tube starts out finished, and each deal
 * goes through clearBalls, which rebuilds `tubes` and the colour tables that createBall draws
 * from. In play, update casts a ray and hands the tap to the tube it hits. That tube keeps the
 * lifted ball in this manager's selection fields and calls checkWin after a drop. A win stores the
 * next level and background but leaves `tubes` as it is, so the delayed cheer still reaches the
 * finished ones.
 */
#include "game/minigames/inactive/sortit/SortItManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "game/common/SceneInstance.h"
#include "game/flow/HapticFeedback.h"
#include "game/flow/MiniGamesManager.h"
#include "game/kit/ShowOnly.h"
#include "game/minigames/inactive/sortit/SortItBall.h"
#include "game/minigames/inactive/sortit/SortItTube.h"
#include "game/minigames/inactive/sortit/SortItTubesLevel.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* backgroundKey = "backgroundTypeSortIt";
constexpr const char* levelKey = "levelSortIt";
} // namespace

SortItManager& SortItManager::Instance() {
    return sceneInstance<SortItManager>("SortItManager");
}

SortItManager::SortItManager() {
    // checkWin invokes this by the same string, so the two must stay equal.
    defineOperation("finishingAnimation", &SortItManager::finishingAnimation);
}

// Levels 0 to 2 take the default row. Level 6 gives 5 colours and 8 tubes, so its 20 balls fill
// five tubes and three stay empty. Keep colours at or below howManyDifferentColors and tubes at or
// above colours, or the redraw loops in drawColors and drawTube cannot end.
SortItManager::LevelRow SortItManager::levelRow(int level) {
    switch (level) {
    case 3:
        return {4, 6, true};
    case 4:
    case 7:
        return {4, 7, true};
    case 5:
        return {4, 6, false};
    case 6:
    case 10:
        return {5, 8, true};
    case 8:
        return {5, 8, false};
    case 9:
        return {3, 5, false};
    default:
        return {3, 5, true};
    }
}

void SortItManager::awake() {
    levelPlaygroundType = scene().store().GetInt(backgroundKey, 0);
    level = scene().store().GetInt(levelKey, 0);
}

void SortItManager::prepareMiniGame() {
    prepared = true;
    // checkCompleted latches a finished tube, so a new deal has to begin with clearBalls, whose
    // resetTube unlatches it. Without tubes nothing is dealt and one pass ends the loop.
    do {
        clearBalls();
        placeBalls();
    } while (anyTubeCompleted());
}

void SortItManager::startMiniGame() {
    playing = true;
}

bool SortItManager::anyTubeCompleted() const {
    return std::any_of(tubes.begin(), tubes.end(), [](const engine::Ref<SortItTube>& tube) {
        return tube && tube.get()->checkCompleted();
    });
}

void SortItManager::clearBalls() {
    for (SortItBall* ball : scene().findObjectsOfType<SortItBall>(true)) {
        scene().destroy(ball->gameObject());
    }
    // A ball lifted when the level was left is gone with the others.
    ballSelected = false;
    whichBallSelected = {};
    whichTubeSelected = {};
    // Must come before the steps below: it refills `tubes`, which are then reset, and sets
    // numberOfTubesToFill, which sizes both colour tables.
    changeLevel();
    for (const auto& tube : tubes) {
        tube.get()->resetTube();
    }
    drawColors();
    numberOfBallsCreatedType.assign(static_cast<std::size_t>(numberOfTubesToFill), 0);
    totalBallsCreated = 0;
}

void SortItManager::drawColors() {
    ballColorInUse.assign(static_cast<std::size_t>(numberOfTubesToFill), -1);
    for (std::size_t slot = 0; slot < ballColorInUse.size(); ++slot) {
        int color = -1;
        // Draws again while the colour already sits in an earlier slot, so the slots all differ.
        // With 4 and 1 taken, a drawn 4 is rejected and a 6 is kept.
        do {
            color = scene().random().range(0, howManyDifferentColors);
        } while (std::find(ballColorInUse.begin(), ballColorInUse.begin() + static_cast<std::ptrdiff_t>(slot),
                           color) != ballColorInUse.begin() + static_cast<std::ptrdiff_t>(slot));
        ballColorInUse[slot] = color;
    }
}

void SortItManager::showBackground() {
    // The index that showOnly returns is kept because changeLevel picks the tube holder with it.
    levelPlaygroundType = showOnly(playgroundType, levelPlaygroundType);
}

void SortItManager::changeLevel() {
    showBackground();
    const LevelRow row = levelRow(level);
    numberOfTubesToFill = row.colors;
    totalNumberOfTubes = row.tubes;
    startWithEmptyTubes = row.startWithEmptyTubes;
    // Cleared before the early returns, so a level without a holder or fitting layout has no tubes
    // and placeBalls deals nothing.
    tubes.clear();
    if (levelPlaygroundType >= static_cast<int>(tubeHolders.size())) {
        return;
    }
    SortItTubesLevel* holder = tubeHolders[static_cast<std::size_t>(levelPlaygroundType)].get();
    const engine::GameObject* layout = holder != nullptr ? holder->chooseLayout(totalNumberOfTubes) : nullptr;
    if (layout == nullptr) {
        return;
    }
    // chooseLayout returns only a layout with exactly this many children, which keeps child(i) in
    // range. A child without a SortItTube is left out.
    for (int i = 0; i < totalNumberOfTubes; ++i) {
        if (auto* tube = layout->transform().child(i)->gameObject().getComponent<SortItTube>()) {
            tubes.emplace_back(*tube);
        }
    }
}

void SortItManager::placeBalls() {
    if (tubes.empty() || !sortItBall) {
        return;
    }
    while (totalBallsCreated < ballsPerColor * numberOfTubesToFill) {
        createBall();
    }
}

// Returns a slot of ballColorInUse, not a colour. It needs a slot with fewer than ballsPerColor
// balls, which placeBalls ensures by stopping at the full total.
int SortItManager::drawColorSlot() {
    int slot = 0;
    do {
        slot = scene().random().range(0, numberOfTubesToFill);
    } while (numberOfBallsCreatedType[static_cast<std::size_t>(slot)] >= ballsPerColor);
    return slot;
}

// With an empty start only the first numberOfTubesToFill tubes are drawn: 3 colours in 5 tubes put
// 12 balls into tubes 0 to 2 and none into 3 and 4. Otherwise the balls spread over all tubes.
// Full tubes are drawn again.
SortItTube& SortItManager::drawTube() {
    const int among = startWithEmptyTubes ? std::min(numberOfTubesToFill, static_cast<int>(tubes.size()))
                                          : static_cast<int>(tubes.size());
    SortItTube* tube = nullptr;
    do {
        tube = tubes[static_cast<std::size_t>(scene().random().range(0, among))].get();
    } while (tube->ballsInside > SortItTube::places - 1);
    return *tube;
}

void SortItManager::createBall() {
    const int slot = drawColorSlot();
    ++numberOfBallsCreatedType[static_cast<std::size_t>(slot)];
    SortItTube& tube = drawTube();
    engine::GameObject& created = scene().instantiate(sortItBall);
    auto* ball = created.getComponent<SortItBall>();
    ball->setType(ballColorInUse[static_cast<std::size_t>(slot)]);
    // Read before the increment below, the count is the index of the lowest free place. Position,
    // ball and colour must share it, as checkCompleted relies on the recorded colours.
    const auto place = static_cast<std::size_t>(tube.ballsInside);
    created.transform().setPosition(tube.positions[place]->transform().position());
    tube.balls[place] = *ball;
    tube.positionTaken[place] = 1;
    tube.whichBall[place] = ball->ballType;
    if (tube.tubeParent) {
        created.transform().setParent(&tube.tubeParent->transform(), true);
    }
    ball->currentTube = tube;
    ++tube.ballsInside;
    ++totalBallsCreated;
}

void SortItManager::update() {
    // `prepared` lets balls be moved before startMiniGame, though checkWin counts a win only while
    // playing. The haptic follows each accepted press, even one that hits no tube.
    if (!scene().input().pointerWentDown() || !(playing || prepared)) {
        return;
    }
    clickTubeUnderPointer();
    HapticFeedback::lightImpact();
}

void SortItManager::clickTubeUnderPointer() {
    const engine::Camera* camera = engine::Camera::main(scene());
    if (camera == nullptr) {
        return;
    }
    engine::RaycastHit hit;
    const engine::Ray ray = camera->screenPointToRay(scene().input().pointerPosition());
    if (!engine::Physics::raycast(scene(), ray, rayLength, engine::Physics::allLayers, hit) ||
        hit.gameObject == nullptr) {
        return;
    }
    if (auto* tube = hit.gameObject->getComponent<SortItTube>()) {
        tube->tubeClicked();
    }
}

void SortItManager::checkWin() {
    const auto finished = std::count_if(tubes.begin(), tubes.end(), [](const engine::Ref<SortItTube>& tube) {
        return tube && tube.get()->checkCompleted();
    });
    // Testing `playing` keeps a drop made after the win from advancing the level a second time.
    if (finished < numberOfTubesToFill || !playing) {
        return;
    }
    MiniGamesManager::Instance().miniGameCompleted();
    auto& store = scene().store();
    const auto backgrounds = static_cast<int>(playgroundType.size());
    // Both counters wrap to 0: with three backgrounds 2 is followed by 0, and level 10 is followed
    // by level 0.
    levelPlaygroundType = levelPlaygroundType + 1 >= backgrounds ? 0 : levelPlaygroundType + 1;
    store.SetInt(backgroundKey, levelPlaygroundType);
    playing = false;
    prepared = false;
    level = level + 1 > lastLevel ? 0 : level + 1;
    store.SetInt(levelKey, level);
    invoke("finishingAnimation", finishingDelay);
}

void SortItManager::finishingAnimation() {
    for (const auto& tube : tubes) {
        if (tube) {
            tube.get()->invoke("completedAnim", scene().random().range(0.0F, tubeCheerSpread));
        }
    }
}

} // namespace game
