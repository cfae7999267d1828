#pragma once

namespace engine {

// How Rigidbody::addForce and addTorque read their vector.
enum class ForceMode {
    Force,          // spread over the next physics step, divided by the mass
    Acceleration,   // spread over the next physics step, whatever the mass
    Impulse,        // at once, divided by the mass
    VelocityChange, // at once, whatever the mass
};

} // namespace engine
