/*
 * Moves the train by driving its list of spline followers as one. Stopping at a gap stores their
 * distances in savedSplinePos, from which resetToSavedPosition() restores them, while resetTrain()
 * goes back to startSplinePos, taken in awake(). A fall swaps the visible parts for physics
 * copies, stops the followers and reports to PlankManager; either reset undoes the swap and points
 * the camera at the train again.
 */
#include "game/minigames/plank/TrainPlank.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/SplineFollower.h"
#include "game/flow/CameraChangeView.h"
#include "game/minigames/plank/Plank.h"
#include "game/minigames/plank/PlankManager.h"

namespace game::plank {

namespace {
constexpr float finishStopDelay = 1.0F;
constexpr float longPlankFallDelay = 0.4F;
constexpr float physicsDelay = 0.01F;
} // namespace

TrainPlank::TrainPlank() {
    defineOperation("stopTrain", &TrainPlank::stopTrain);
    defineOperation("fallNow", &TrainPlank::fallNow);
    defineOperation("updatePhysics", &TrainPlank::updatePhysics);
}

void TrainPlank::awake() {
    startSplinePos.clear();
    for (const auto& follower : splineControllers) {
        // A missing follower still gets an entry, so an index means the same follower in every
        // list.
        startSplinePos.push_back(follower ? follower->distance() : 0.0F);
    }
    // Until a gap has been reached, the saved position is the start.
    savedSplinePos = startSplinePos;
}

void TrainPlank::setSpeed(float unitsPerSecond) {
    for (const auto& follower : splineControllers) {
        if (follower) {
            follower->setSpeed(unitsPerSecond);
        }
    }
}

void TrainPlank::startTrain() {
    setSpeed(speed);
}

void TrainPlank::stopTrain() {
    setSpeed(0.0F);
}

void TrainPlank::stopPlank() {
    PlankManager& manager = PlankManager::Instance();
    if (manager.failed) {
        return; // a too-long plank is already down: the train runs on to its fall
    }
    stopTrain();
    manager.reachedPlank();
    savePosition();
}

void TrainPlank::savePosition() {
    savedSplinePos.clear();
    for (const auto& follower : splineControllers) {
        savedSplinePos.push_back(follower ? follower->distance() : 0.0F);
    }
}

// Distances pair with followers by index, and the shorter list ends the loop. A follower saved at
// 12.0 with a back of 0.3 is placed at 11.7.
void TrainPlank::placeFollowers(const std::vector<float>& distances, float back) {
    for (std::size_t i = 0; i < splineControllers.size() && i < distances.size(); ++i) {
        if (splineControllers[i]) {
            splineControllers[i]->setDistance(distances[i] - back);
        }
    }
}

void TrainPlank::showParts() {
    for (const auto& part : trainParts) {
        if (part) {
            part->setActive(true);
        }
    }
    for (const auto& copy : trainPartsPhysics) {
        if (copy) {
            copy->setActive(false);
        }
    }
}

void TrainPlank::resetTrain() {
    placeFollowers(startSplinePos);
    showParts();
    updateCam();
}

void TrainPlank::resetToSavedPosition() {
    placeFollowers(savedSplinePos, reentryBackOff);
    showParts();
    updateCam();
}

void TrainPlank::updateCam() {
    CameraChangeView& camera = CameraChangeView::Instance();
    camera.trainPlank = objectToFollow;
    camera.changeMiniGame();
}

void TrainPlank::reachedEnd() {
    // The manager hears of the end at once, while the train rolls on for one second, about 2 units
    // at its normal speed.
    invoke("stopTrain", finishStopDelay);
    PlankManager::Instance().reachedEnd();
}

void TrainPlank::fall() {
    if (PlankManager::Instance().failed) {
        // The extra 0.4 s carries the train about 0.8 units further before it drops.
        invoke("fallNow", longPlankFallDelay);
    } else {
        fallNow();
    }
}

void TrainPlank::fallNow() {
    changeToPhysics();
    stopTrain();
    PlankManager::Instance().levelFailed();
    for (auto* plank : scene().findObjectsOfType<Plank>()) {
        if (plank->failed) {
            plank->plankFall();
        }
    }
}

void TrainPlank::changeToPhysics() {
    for (std::size_t i = 0; i < trainParts.size() && i < trainPartsPhysics.size(); ++i) {
        engine::GameObject* part = trainParts[i].get();
        engine::GameObject* copy = trainPartsPhysics[i].get();
        if (part == nullptr || copy == nullptr) {
            continue;
        }
        // The copy is posed and put to sleep while the part is still the one shown, so it appears
        // exactly where the part vanishes.
        copy->transform().setPosition(part->transform().position());
        copy->transform().setRotation(part->transform().rotation());
        if (auto* body = copy->getComponent<engine::Rigidbody>()) {
            body->sleep();
        }
        part->setActive(false);
        copy->setActive(true);
    }
    // The bodies are freed a moment later, once all copies are in place.
    invoke("updatePhysics", physicsDelay);
}

void TrainPlank::updatePhysics() {
    for (const auto& copy : trainPartsPhysics) {
        if (!copy) {
            continue;
        }
        if (auto* body = copy->getComponent<engine::Rigidbody>()) {
            body->setKinematic(false);
            body->wakeUp(); // a copy that fell before is dynamic already and was put to sleep
        }
    }
}

} // namespace game::plank
