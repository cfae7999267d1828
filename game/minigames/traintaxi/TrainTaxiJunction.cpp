/*
 * Handles a train's stop at a junction and the choice of the line it leaves by. On arrival the
 * junction records itself in the shared TrainTaxiManager, publishes there which turns exist,
 * lights the matching arrows and has the trains stopped. When a swipe is accepted, the manager
 * calls changeSegment on the recorded junction, which selects the chosen spline at the control
 * point before the trains move again. The per-direction lists share the order left, up, right,
 * down, so one direction number indexes each of them.
 */
#include "game/minigames/traintaxi/TrainTaxiJunction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/spline/Spline.h"
#include "game/minigames/traintaxi/TrainTaxiManager.h"

#include <string>

namespace game {

// Unlike segment, this does no range check, so the caller must pass 0 to 3.
engine::Vector2 TrainTaxiJunction::heading(int direction) {
    static constexpr std::array<engine::Vector2, directionCount> headings{
        {{-1.0F, 0.0F}, {0.0F, 1.0F}, {1.0F, 0.0F}, {0.0F, -1.0F}}};
    return headings[static_cast<std::size_t>(direction)];
}

engine::Spline* TrainTaxiJunction::segment(int direction) const {
    const std::array<const engine::Ref<engine::Spline>*, directionCount> segments{
        &segmentLeft, &segmentUp, &segmentRight, &segmentDown};
    if (direction < 0 || direction >= directionCount) {
        return nullptr;
    }
    return segments[static_cast<std::size_t>(direction)]->get();
}

void TrainTaxiJunction::updateColliders() {
    const std::array<bool, directionCount> used{left, up, right, down};
    const std::array<const engine::Ref<engine::GameObject>*, directionCount> sensors{
        &leftCollider, &upCollider, &rightCollider, &downCollider};
    bool activated = false;
    // Leaves at most one sensor active, that of the first used direction in list order. With up
    // and right both set, the up sensor is switched on and the right one off.
    for (std::size_t i = 0; i < sensors.size(); ++i) {
        if (const auto& sensor = *sensors[i]) {
            sensor->setActive(used[i] && !activated);
        }
        activated = activated || used[i];
    }
}

void TrainTaxiJunction::resetArrows() {
    for (const auto* arrow : arrows()) {
        if (*arrow) {
            (*arrow)->setActive(false);
        }
    }
}

std::string TrainTaxiJunction::grandparentName() const {
    const engine::Transform* parent = transform().parent();
    const engine::Transform* grandparent = parent != nullptr ? parent->parent() : nullptr;
    return grandparent != nullptr ? grandparent->gameObject().name() : std::string();
}

void TrainTaxiJunction::hideOtherJunctionsArrows() {
    for (TrainTaxiJunction* other : scene().findObjectsOfType<TrainTaxiJunction>()) {
        if (other != this) {
            other->resetArrows();
        }
    }
}

void TrainTaxiJunction::showArrows() {
    TrainTaxiManager& manager = TrainTaxiManager::Instance();
    const std::array<bool*, directionCount> flags{&manager.canTurnLeft, &manager.canTurnUp,
                                                  &manager.canTurnRight, &manager.canTurnDown};
    const auto list = arrows();
    for (int direction = 0; direction < directionCount; ++direction) {
        const auto i = static_cast<std::size_t>(direction);
        // The flag is written for false as well as true, so a turn offered by the previous
        // junction cannot carry over.
        const bool goesOn = segment(direction) != nullptr;
        *flags[i] = goesOn;
        if (goesOn && *list[i]) {
            (*list[i])->setActive(true);
        }
    }
}

void TrainTaxiJunction::trainArrived() {
    TrainTaxiManager& manager = TrainTaxiManager::Instance();
    // A repeated trigger at the junction reached last is ignored. Neighbouring junctions therefore
    // need different numbers, or the train would run through the second without stopping.
    if (number == manager.connectionNumber) {
        return;
    }
    engine::Log::line("trainArrived " + std::to_string(number) + " train number " +
                      std::to_string(manager.connectionNumber) + "parent " + grandparentName());
    manager.trainAtConnection = true;
    if (manager.connectionNumber == -1) {
        hideOtherJunctionsArrows();
    }
    manager.trainTaxiConnection = *this;
    manager.connectionNumber = number;
    resetArrows();
    showArrows();
    manager.trainStop();
}

void TrainTaxiJunction::changeSegment(int direction) {
    engine::Spline* chosen = segment(direction);
    if (chosen == nullptr || !junctionSegment) {
        return;
    }
    engine::SplineJunction& point = junctionSegment->junction();
    // A spline picked on an earlier visit is already a follow-up and is selected again by its
    // index; it is added only when the search finds nothing, so repeated laps do not lengthen the
    // list.
    int index = engine::SplineJunction::none;
    for (int i = 0; i < point.followUpCount(); ++i) {
        if (point.followUp(i) == chosen) {
            index = i;
        }
    }
    point.select(index == engine::SplineJunction::none ? point.addFollowUp(*chosen) : index);
    resetArrows();
}

} // namespace game
