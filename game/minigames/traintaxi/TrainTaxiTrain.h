#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

#include <vector>

namespace engine {
class Spline;
class SplineFollower;
} // namespace engine

namespace game {

// The taxi train: a locomotive and its wagons, each on a spline follower, driving the line network.
// A wagon joins for every third passenger on board.
class TrainTaxiTrain : public engine::Component {
public:
    static constexpr float driveSpeed = 2.5F; // spline units per second
    static constexpr int passengersPerWagon = 3;

    TrainTaxiTrain();

    void resetTrain();
    void startTrain();
    void stopTrain();
    void addPerson();
    void updateWagons();
    void winWagonsAnim();
    void haptic();

    engine::Ref<engine::Spline> startSpline;
    float startPos = 0.0F;
    float distanceToFirst = 0.5F;
    float distanceBetweenWagons = 0.4F;
    std::vector<engine::Ref<engine::SplineFollower>> splineControllers; // locomotive first
    std::vector<engine::Ref<engine::GameObject>> wagons;                // modern style
    std::vector<engine::Ref<engine::GameObject>> wagonsTrain;           // classic style
    engine::Ref<engine::GameObject> modernTrain;
    engine::Ref<engine::GameObject> normalTrain;
    engine::Ref<engine::GameObject> currentTrain; // where passengers jump to
    int passengers = 0;

private:
    const std::vector<engine::Ref<engine::GameObject>>& currentWagons() const;
    float startDistance(std::size_t follower) const;
    void setSpeed(float speed);
    static void trigger(const engine::Ref<engine::GameObject>& wagon, const char* name);
    engine::Routine wagonWin(int wagon);
};

} // namespace game
