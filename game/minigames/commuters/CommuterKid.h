#pragma once

#include "engine/math/Vector3.h"
#include "game/minigames/commuters/CommuterFigure.h"

namespace game {

class Key;

// A child waiting at the stop. While the finger is down it runs to the bus door, then inside; its
// door sensor counts it into the bus. Its body moves by velocity only, so the crowd jostles.
class CommuterKid : public CommuterFigure {
public:
    // The waiting crowd passes through the door's collider; once inside a child collides with it.
    static constexpr int waitingLayer = 20;
    static constexpr int doorLayer = 21;
    static constexpr float runSpeed = 3.0F;
    static constexpr float arrivedDistance = 0.2F;
    static constexpr float boardedMass = 2000.0F;

    enum class Stage { GoingToBusEntry, EnteringBus, InBus };

    void awake() override;
    void fixedUpdate() override;

    void triggerBusDoor();
    void busClosing();
    void busExploded();
    // Shows the key while this child carries it, ready to be caught again.
    void updateKey();

    bool goingToBusEntry() const { return stage == Stage::GoingToBusEntry; }
    bool enteringBus() const { return stage == Stage::EnteringBus; }
    bool inBus() const { return stage == Stage::InBus; }

    int number = 0;
    bool kidInsideBus = false;
    Stage stage = Stage::GoingToBusEntry;
    float timeRushSlowDown = 0.2F;
    engine::Vector3 slowDownRef;
    bool hasKey = false;
    engine::Ref<Key> key;

private:
    void placeAtRandomSpot();
    void keepInWaitingArea();
    void slowDown(float dt);
    void rush();
    // Runs the figure toward `target`; true once it is within reach or past `passX`.
    bool runToward(engine::Vector3 target, float passX);
    void boarded();
};

} // namespace game
