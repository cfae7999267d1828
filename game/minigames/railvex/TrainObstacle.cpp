/*
 * Sets off a gate's reaction to the train: the barrier and each car animator wait for their own
 * delay and then receive a trigger.
 */
#include "game/minigames/railvex/TrainObstacle.h"

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"

#include <sstream>

namespace game {

TrainObstacle::TrainObstacle() {
    // This name must match the one reachedGate passes to invoke.
    defineOperation("gateOpen", &TrainObstacle::gateOpen);
}

void TrainObstacle::reachedGate() {
    invoke("gateOpen", delayGateOpen);
    for (std::size_t i = 0; i < carObstacleAnimators.size(); ++i) {
        engine::Log::line("couroutine");
        // With three cars and delays {0.5, 1}, the third car waits 0 seconds.
        startRoutine(startCar(i, i < delayAnim.size() ? delayAnim[i] : 0.0F));
    }
}

engine::Routine TrainObstacle::startCar(std::size_t index, float delay) {
    co_await engine::WaitForSeconds{delay};
    if (auto& car = carObstacleAnimators[index]) {
        car->setTrigger("anim");
    }
    std::ostringstream line;
    line << "myfunction" << index << " " << delay;
    engine::Log::line(line.str());
}

void TrainObstacle::gateOpen() {
    if (gateAnimator) {
        gateAnimator->setTrigger("open");
    }
}

} // namespace game
