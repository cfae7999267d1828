/*
 * Sends a crossing's cars from a fixed pool in turn. update adds up time while the train's x is
 * greater than the crossing's, and createNewCar places and starts the next car, draws a new wait
 * and moves the pool index on.
 */
#include "game/minigames/railvex/TrainCarsObstacle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/minigames/railvex/RailvexManager.h"
#include "game/minigames/railvex/TrainCar.h"

namespace game {

void TrainCarsObstacle::update() {
    const auto& manager = RailvexManager::Instance();
    if (!manager.prepared() || !manager.train) {
        return;
    }
    if (manager.train->transform().position().x <= transform().position().x) {
        return; // the train has passed
    }
    timer += scene().clock().deltaTime();
    // With the default timer of 10 and time of 0, the first car leaves in the first update that
    // counts.
    if (timer >= time) {
        createNewCar();
    }
}

void TrainCarsObstacle::randomTime() {
    time = scene().random().range(minTime, maxTime);
}

void TrainCarsObstacle::createNewCar() {
    if (cars.empty()) {
        return;
    }
    if (currentCar < 0 || currentCar >= static_cast<int>(cars.size())) {
        currentCar = 0;
    }
    if (TrainCar* car = cars[static_cast<std::size_t>(currentCar)].get()) {
        auto& manager = RailvexManager::Instance();
        car->gameObject().setActive(true);
        if (manager.trainParent) {
            car->transform().setParent(&manager.trainParent->transform(), true);
        }
        car->transform().setLocalScale(engine::Vector3::one());
        const auto& start = goingRight ? (first ? leftFirstStartPos : leftStartPos)
                                       : (first ? rightFirstStartPos : rightStartPos);
        car->initialPos = start;
        // The lane ends at the marker where cars of the other direction normally start.
        car->finalPos = goingRight ? rightStartPos : leftStartPos;
        car->goingRight = goingRight;
        car->speed = (minSpeed + maxSpeed) * 0.5F;
        car->startAgain();
    }
    // An empty slot also uses up its turn and a full wait. With three cars the index runs 0, 1, 2,
    // 0.
    randomTime();
    timer = 0.0F;
    currentCar = currentCar + 1 >= static_cast<int>(cars.size()) ? 0 : currentCar + 1;
    first = false;
}

} // namespace game
