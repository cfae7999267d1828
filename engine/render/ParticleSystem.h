#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/ColorGradient.h"

#include <memory>
#include <vector>

namespace engine {

class Material;
class Random;

// A particle effect: emits particles from a shape at its object, moves them on the CPU (in
// ParticleSystemUpdater, once per frame on the scaled frame time) and lets each live its lifetime. A
// renderer draws every particle as a camera-facing square of side `size`, tinted by `color`, with the
// effect's material.
//
// Playing runs cycles of `main.duration` seconds (repeated when looping) in which the rate and the
// bursts emit while emission is enabled. Stopping ends emission; particles already out live on.
// Deactivating the object stops the effect and clears its particles.
class ParticleSystem : public Component {
public:
    enum class SimulationSpace { Local, World };
    enum class ShapeType { Cone, Sphere, Box };

    // A value drawn uniformly between min and max for each particle.
    struct Range {
        float min = 0.0F;
        float max = 0.0F;
        constexpr Range(float value) : min(value), max(value) {} // NOLINT(google-explicit-constructor)
        constexpr Range(float low, float high) : min(low), max(high) {}
        float pick(Random& random) const;
    };
    // A colour blended between two at random for each particle.
    struct ColorRange {
        Color min;
        Color max;
        constexpr ColorRange(Color value) : min(value), max(value) {} // NOLINT(google-explicit-constructor)
        constexpr ColorRange(Color low, Color high) : min(low), max(high) {}
        Color pick(Random& random) const;
    };
    struct Burst {
        float time = 0.0F; // seconds into each cycle; at or past the duration it never fires
        int count = 0;
    };

    struct Main {
        float duration = 5.0F; // seconds per cycle
        bool looping = true;
        bool playOnAwake = true; // plays whenever the object becomes active
        Range startLifetime = 5.0F;
        Range startSpeed = 5.0F;
        Range startSize = 1.0F;
        ColorRange startColor = Color::white();
        float gravityModifier = 0.0F; // times standard gravity, downwards in the world
        SimulationSpace simulationSpace = SimulationSpace::Local;
        int maxParticles = 1000; // emission beyond it is dropped; at most 2^24
    };
    struct Emission {
        float rateOverTime = 10.0F; // particles per second
        std::vector<Burst> bursts;
    };
    // Where particles start and which way they go, in the object's space. Cone and box emit along +z.
    struct Shape {
        ShapeType type = ShapeType::Cone;
        float angle = 25.0F; // cone: half opening in degrees, 0 to 90
        float radius = 1.0F; // cone: base disc; sphere: volume
        Vector3 boxSize = Vector3::one();
    };
    // Size multiplier, straight from start to end over each particle's life.
    struct SizeOverLifetime {
        float start = 1.0F;
        float end = 1.0F;
    };

    // Position and velocity are in the simulation space (see simulationToWorldMatrix()).
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0F;
        float lifetime = 1.0F;
        float startSize = 1.0F;
        float size = 1.0F;
        Color startColor;
        Color color;
    };

    static constexpr Vector3 standardGravity{0.0F, -9.81F, 0.0F};

    Main main;
    Emission emission;
    Shape shape;
    ColorGradient colorOverLifetime; // multiplies the start colour
    SizeOverLifetime sizeOverLifetime;
    std::shared_ptr<Material> material; // none: plain white squares

    // With children, the same for every particle system on active objects below this one.
    void play(bool withChildren = true);
    void stop(bool withChildren = true);
    void clear(bool withChildren = true);
    // Emits at once, playing or not (emission settings do not apply).
    void emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emissionEnabled_; }
    // Playing, or particles still out.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    bool emissionEnabled() const { return emissionEnabled_; }
    void setEmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }
    // Seconds into the current cycle.
    float time() const { return time_; }

    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Carries particle positions to the world: the object's placement in local space, else identity.
    Matrix4x4 simulationToWorldMatrix() const;

    // ParticleSystemUpdater only: one frame of simulation.
    void simulate(float dt, Random& random);

    void onEnable() override;
    void onDisable() override;

private:
    struct Spawn {
        Vector3 position;
        Vector3 direction;
    };

    template <class Action> void forEachSystem(bool withChildren, const Action& action);
    void playSelf();
    void ageParticles(float dt);
    void advancePlayback(float dt, Random& random);
    void emitDuring(float from, float step, Random& random);
    void spawn(int count, Random& random);
    Spawn sampleShape(Random& random) const;
    float cycleLength() const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emissionEnabled_ = true;
    float time_ = 0.0F;
    float rateCarry_ = 0.0F; // the part of a particle the rate has not emitted yet
};

} // namespace engine
