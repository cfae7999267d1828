#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class GameObject;
} // namespace engine

namespace game {

// A food item or the tray on the counter: follows the finger while dragged, in the counter's frame
// with smoothing and a floor, then glides to the tray (or the customer) or back to its rest place.
class ServiceObject : public engine::Component {
public:
    void awake() override;
    void fixedUpdate() override;
    void lateUpdate() override;

    void startDragging();
    void newPosition();
    void defaultPosition();
    void resetObject();
    void changeObject();

    int foodNumber = 0;
    bool tray = false;
    std::vector<engine::Ref<engine::GameObject>> objects;
    float smoothTimeNewPos = 0.25F;
    float yOffset = -0.025F;
    float zOffset = 0.02F;
    bool changePos = false;
    bool changePosToOriginal = false;
    engine::Vector3 currentLocalPos;
    engine::Vector3 newLocalPos;
    float smoothTimeVectorPos = 0.25F;
    engine::Vector3 refVectorVelocity;
    engine::Vector3 refVectorVelocity2;
    bool scaleObj = false;
    float scaleObjTime = 0.7F;
    float scaleObjTimer = 0.0F;
    engine::Vector3 endRotation;
    engine::Vector3 initialPos;
    bool placed = false;
    engine::Vector3 lastLocalPosition;
    engine::Vector3 newLocalPosition;
    bool updatePositionFirst = false;

private:
    // Local drag limits of the counter's frame.
    static constexpr float counterHeight = -0.1F;
    static constexpr float liftedHeight = -0.08F;
    static constexpr float backDepth = 0.14F;
    static constexpr float nearBackDepth = 0.135F;
    static constexpr float arrivedDistance = 0.001F;

    bool draggable() const;
    void shapeDrag(float dt);
    void moveToTarget(float dt);
    void turnOnTray(float dt);
    void finishMove();
};

} // namespace game
