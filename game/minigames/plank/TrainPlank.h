#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class SplineFollower;
} // namespace engine

namespace game::plank {

// The little train: one spline follower per part, all at one speed. Falling swaps each part for a
// loose physical copy that tumbles into the river.
class TrainPlank : public engine::Component {
public:
    static constexpr float speed = 2.0F;
    // A revived train stands this far behind where it stopped: its body left the gap's stop volume
    // when it fell, and must run into it again to stop at the gap once more.
    static constexpr float reentryBackOff = 0.3F;

    TrainPlank();

    void awake() override;

    void startTrain();
    void stopTrain();
    void stopPlank();
    void savePosition();
    void resetTrain();
    void resetToSavedPosition();
    void reachedEnd();
    void fall();
    void fallNow();
    void changeToPhysics();
    void updatePhysics();
    void updateCam();

    std::vector<engine::Ref<engine::SplineFollower>> splineControllers;
    engine::Ref<engine::GameObject> objectToFollow;
    std::vector<engine::Ref<engine::GameObject>> trainParts;
    std::vector<engine::Ref<engine::GameObject>> trainPartsPhysics;
    std::vector<float> startSplinePos;
    std::vector<float> savedSplinePos;

private:
    void setSpeed(float unitsPerSecond);
    void placeFollowers(const std::vector<float>& distances, float back = 0.0F);
    void showParts();
};

} // namespace game::plank
