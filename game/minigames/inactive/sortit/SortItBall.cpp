/*
 * Flies one ball between tubes in fixed steps. pick sends it to a waiting point, while drop sends
 * it to the tube's entry and then down to its place, after which the tube hears that it landed.
 * Four flags hold the state of the flight, and both orders set all four, so a new order replaces
 * the one under way.
 */
#include "game/minigames/inactive/sortit/SortItBall.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/HapticFeedback.h"
#include "game/minigames/inactive/sortit/SortItTube.h"

#include <string>

namespace game {

void SortItBall::setType(int type) {
    ballType = type;
    // A type without a colour is still stored, but the ball keeps its old material.
    if (rend && type >= 0 && type < static_cast<int>(ballColors.size())) {
        rend->setSharedMaterial(0, ballColors[static_cast<std::size_t>(type)]);
    }
}

void SortItBall::pick(engine::GameObject& waitingPoint) {
    destination = waitingPoint;
    pickBallAnim = true;
    dropBallAnim = false;
    dropBallPhase1 = false;
    dropBallPhase2 = false;
}

void SortItBall::drop(SortItTube& tube, engine::GameObject& entry, engine::GameObject& place) {
    currentTube = tube;
    destination = entry;
    destinationInTube = place;
    pickBallAnim = false;
    dropBallAnim = true;
    dropBallPhase1 = true;
    dropBallPhase2 = false;
}

void SortItBall::playPlaceAnimation(int place) {
    numberInTube = place;
    if (animator) {
        // The number must be a place the controller has a trigger for, and the builder makes one
        // for each place of a tube.
        animator->setTrigger("anim" + std::to_string(place));
    }
}

bool SortItBall::stepTo(const engine::GameObject& target, float step) {
    engine::Transform& self = transform();
    const engine::Vector3 goal = target.transform().position();
    // Arrival is noticed at the start of a step, so a move that reaches the goal returns false and
    // the next call returns true.
    if (engine::Vector3::distance(self.position(), goal) < snapDistance) {
        self.setPosition(goal);
        return true;
    }
    self.setPosition(engine::Vector3::moveTowards(self.position(), goal, step));
    return false;
}

void SortItBall::fixedUpdate() {
    const float step = speed * scene().clock().deltaTime();
    if (pickBallAnim && destination) {
        pickBallAnim = !stepTo(*destination, step);
        return;
    }
    if (!dropBallAnim) {
        return;
    }
    if (dropBallPhase1 && destination) {
        if (stepTo(*destination, step)) {
            dropBallPhase1 = false;
            dropBallPhase2 = true;
        }
    } else if (dropBallPhase2 && destinationInTube && stepTo(*destinationInTube, step)) {
        dropBallPhase2 = false;
        // Cleared before landed(), so the tube already sees moving() as false when it is told.
        dropBallAnim = false;
        landed();
    }
}

void SortItBall::landed() {
    if (currentTube) {
        currentTube->ballLanded();
    }
    HapticFeedback::lightImpact();
}

} // namespace game
