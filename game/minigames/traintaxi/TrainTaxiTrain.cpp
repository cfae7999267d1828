/*
 * Runs one passenger train: it is laid out on the start spline, drives at a single speed and shows
 * more wagons as people board. resetTrain places the followers and hides the wagons, startTrain
 * moves them, and addPerson counts a passenger, refreshes the wagons and, at the manager's target,
 * schedules the stop and the win hops. There is a wagon list for each style, and the manager's
 * isCurrentLineModern picks the one in use. Delayed calls go through invoke by name, so they
 * depend on the names registered in the constructor.
 */
#include "game/minigames/traintaxi/TrainTaxiTrain.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"
#include "game/flow/HapticFeedback.h"
#include "game/minigames/traintaxi/TrainTaxiManager.h"

#include <string>

namespace game {

namespace {
constexpr float wagonWinStagger = 0.1F; // seconds between two wagons' win hops
constexpr float hapticDelay = 0.3F;
constexpr float winStopDelay = 0.25F;
} // namespace

TrainTaxiTrain::TrainTaxiTrain() {
    defineOperation("stopTrain", &TrainTaxiTrain::stopTrain);
    defineOperation("winWagonsAnim", &TrainTaxiTrain::winWagonsAnim);
    defineOperation("haptic", &TrainTaxiTrain::haptic);
}

const std::vector<engine::Ref<engine::GameObject>>& TrainTaxiTrain::currentWagons() const {
    return TrainTaxiManager::Instance().isCurrentLineModern ? wagons : wagonsTrain;
}

// Distances run backwards from the locomotive: with the default gaps and a startPos of 5,
// followers 0, 1 and 2 start at 5, 4.5 and 4.1.
float TrainTaxiTrain::startDistance(std::size_t follower) const {
    if (follower == 0) {
        return startPos;
    }
    return startPos - distanceToFirst - distanceBetweenWagons * static_cast<float>(follower - 1);
}

void TrainTaxiTrain::resetTrain() {
    passengers = 0;
    // Both styles are hidden, since the line may have changed style since the last run.
    for (const auto* list : {&wagons, &wagonsTrain}) {
        for (const auto& wagon : *list) {
            if (wagon) {
                wagon->setActive(false);
            }
        }
    }
    for (std::size_t i = 0; i < splineControllers.size(); ++i) {
        if (splineControllers[i] && startSpline) {
            splineControllers[i]->setSpline(*startSpline, startDistance(i));
        }
    }
    TrainTaxiManager& manager = TrainTaxiManager::Instance();
    if (modernTrain && normalTrain) {
        modernTrain->setActive(manager.isCurrentLineModern);
        normalTrain->setActive(!manager.isCurrentLineModern);
    }
    manager.currentTrain = gameObject();
    engine::Log::line("Absolute position " + std::to_string(startPos));
    engine::Log::line("trainTaxi Reset");
}

void TrainTaxiTrain::setSpeed(float speed) {
    for (const auto& follower : splineControllers) {
        if (follower) {
            follower->setSpeed(speed);
        }
    }
}

void TrainTaxiTrain::startTrain() {
    setSpeed(driveSpeed);
}

void TrainTaxiTrain::stopTrain() {
    setSpeed(0.0F);
}

void TrainTaxiTrain::addPerson() {
    passengers += 1;
    // The wagons are updated before the win is scheduled, so one earned by the last passenger is
    // switched on before the hops start. Completion is reported at once, while the train rolls on
    // for winStopDelay.
    updateWagons();
    TrainTaxiManager& manager = TrainTaxiManager::Instance();
    if (passengers >= manager.passengersNeeded) {
        invoke("stopTrain", winStopDelay);
        invoke("winWagonsAnim", winStopDelay);
        manager.miniGameCompleted();
    }
}

void TrainTaxiTrain::trigger(const engine::Ref<engine::GameObject>& wagon, const char* name) {
    if (auto* animator = wagon ? wagon->getComponent<engine::Animator>() : nullptr) {
        animator->setTrigger(name);
    }
}

void TrainTaxiTrain::updateWagons() {
    const auto& list = currentWagons();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int needed = passengersPerWagon * static_cast<int>(i + 1);
        if (list[i]) {
            list[i]->setActive(passengers >= needed);
        }
        // Equality ties the join clip to the passenger who fills the count: at 6 wagon 1 joins, at
        // 7 nothing new plays.
        if (passengers == needed) {
            trigger(list[i], "anim");
            invoke("haptic", hapticDelay);
        }
    }
}

void TrainTaxiTrain::winWagonsAnim() {
    for (std::size_t n = 0; n < currentWagons().size(); ++n) {
        startRoutine(wagonWin(static_cast<int>(n)));
    }
    engine::Log::line("wagonWins ");
}

engine::Routine TrainTaxiTrain::wagonWin(int wagon) {
    // Each wagon waits in its own routine, so the hops ripple down the train: wagon 3 starts 0.3
    // seconds after wagon 0.
    co_await engine::WaitForSeconds{static_cast<float>(wagon) * wagonWinStagger};
    trigger(currentWagons()[static_cast<std::size_t>(wagon)], "win");
    if (passengersPerWagon * wagon < passengers) {
        invoke("haptic", hapticDelay);
    }
    engine::Log::line("wagonWin " + std::to_string(wagon));
}

void TrainTaxiTrain::haptic() {
    HapticFeedback::lightImpact();
}

} // namespace game
