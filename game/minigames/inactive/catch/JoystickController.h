#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Rigidbody;
} // namespace engine

namespace game {

// The on-screen stick that walks the player's kid: pressed anywhere, the knob follows the finger
// around the stick's rest place and the area drifts after it; the knob's reach sets the speed, its
// direction from the area the way on the ground. Positions are screen pixels.
class JoystickController : public engine::Component {
public:
    void start() override;
    void fixedUpdate() override;

    // Start clears a stop; stop lets go of the stick and halts it.
    void StartStopController(bool start);

    float maxSpeed = 0.05F;                             // ground units per physics step
    engine::Ref<engine::GameObject> joystickController; // the knob
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::Animator> anim;
    engine::Vector3 initialPosition;
    engine::Vector3 currentMousePosition;
    engine::Vector3 distanceVector;
    engine::Vector3 direction;
    float controllerToJoystickAreaDistance = 0.0F;
    float controllerToInitialPositionDistance = 0.0F;
    float currentSpeed = 0.0F;
    bool mouseUp = true;
    engine::Ref<engine::Rigidbody> rb;
    float speedThreshold = 0.0F;
    float controllerMaxRadius = 0.0F;
    float joystickAreaMaxRadius = 0.0F;
    float easeDuration = 0.15F;
    engine::Ref<engine::Image> areaImage;
    engine::Ref<engine::Image> controllerImage;
    bool stopController = false;
    bool inWalk = false;
    bool inIdle = true;

private:
    void press();
    void hold();
    void release();
    void walk();
    void idle();
    engine::Vector3 areaPosition() const;
    engine::Vector3 knobPosition() const;
    void placeArea(engine::Vector3 at);
    void placeKnob(engine::Vector3 at);
};

} // namespace game
