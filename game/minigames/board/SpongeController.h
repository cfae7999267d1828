#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/minigames/board/BoardLayers.h"

#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
} // namespace engine

namespace game {

// The sponge: a screen-space image under the finger (its position in screen pixels), and the 3D
// washer that sits on the board beneath it. One per scene.
class SpongeController : public engine::Component {
public:
    static constexpr float washerDepth = -0.1739997F; // the washer's local z, just in front of the board

    static SpongeController& Instance();

    void fixedUpdate() override;

    void stopSteamParticles();

    // Critically damped smoothing of a rotation, component by component, kept a unit quaternion.
    static engine::Quaternion smoothDamp(engine::Quaternion current, engine::Quaternion target,
                                         engine::Quaternion& velocity, float smoothTime, float dt);

    engine::Ref<engine::GameObject> steamWasher3d;
    engine::Quaternion newRotation;
    engine::Quaternion refRot{0.0F, 0.0F, 0.0F, 0.0F};
    float smoothTime = 0.1F;
    engine::Vector3 offset;
    std::vector<engine::Ref<engine::ParticleSystem>> steamParticles;
    bool particlesActive = false;
    bool pressing = false;
    float timerHaptic = 0.0F;
    float timeBetweenHaptics = 0.1F;
    int trayLayerMask = BoardLayers::trayMask;

private:
    void tickHaptics(float dt);
    void readPointer();
    void readTouches();
    void moveTo(engine::Vector2 screenPoint);
    void playSteamParticles();
    void placeWasher();
};

} // namespace game
