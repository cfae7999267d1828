#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystemUpdater.h"
#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {
// A cycle shorter than this would spin the playback loop; shorter durations are read as this.
constexpr float minimumDuration = 0.01F;
// Keeps age / lifetime finite for particles asked to live no time at all.
constexpr float minimumLifetime = 0.001F;
// Far beyond any effect, well inside the range a float counts exactly.
constexpr int particleCeiling = 1 << 24;
} // namespace

float ParticleSystem::Range::pick(Random& random) const {
    return random.range(min, max);
}

Color ParticleSystem::ColorRange::pick(Random& random) const {
    return Color::lerp(min, max, random.value());
}

void ParticleSystem::onEnable() {
    scene().system<RenderWorld>().add(*this);
    scene().system<ParticleSystemUpdater>();
    if (main.playOnAwake) {
        playSelf();
    }
}

void ParticleSystem::onDisable() {
    scene().system<RenderWorld>().remove(*this);
    // Coming back active starts afresh rather than with particles frozen in mid-air.
    playing_ = false;
    particles_.clear();
}

template <class Action> void ParticleSystem::forEachSystem(bool withChildren, const Action& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : gameObject().getComponentsInChildren<ParticleSystem>()) {
        action(*system);
    }
}

void ParticleSystem::play(bool withChildren) {
    forEachSystem(withChildren, [](ParticleSystem& s) { s.playSelf(); });
}

void ParticleSystem::stop(bool withChildren) {
    forEachSystem(withChildren, [](ParticleSystem& s) { s.playing_ = false; });
}

void ParticleSystem::clear(bool withChildren) {
    forEachSystem(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::playSelf() {
    if (playing_) {
        return;
    }
    if (!(main.duration >= minimumDuration)) {
        Log::line("particles '" + gameObject().name() + "': duration " + std::to_string(main.duration) +
                  " is too short; playing cycles of " + std::to_string(minimumDuration) + " s");
    }
    playing_ = true;
    time_ = 0.0F;
    rateCarry_ = 0.0F;
}

void ParticleSystem::emit(int count) {
    if (count < 0) {
        Log::line("particles '" + gameObject().name() + "': cannot emit " + std::to_string(count) +
                  " particles");
        return;
    }
    spawn(count, scene().system<ParticleSystemUpdater>().random());
}

float ParticleSystem::cycleLength() const {
    return main.duration >= minimumDuration ? main.duration : minimumDuration;
}

Matrix4x4 ParticleSystem::simulationToWorldMatrix() const {
    return main.simulationSpace == SimulationSpace::Local ? transform().localToWorldMatrix()
                                                          : Matrix4x4::identity();
}

void ParticleSystem::simulate(float dt, Random& random) {
    if (!(dt > 0.0F)) {
        return;
    }
    ageParticles(dt);
    if (playing_) {
        advancePlayback(dt, random);
    }
}

void ParticleSystem::ageParticles(float dt) {
    // Gravity pulls down in the world, whichever way a local-space effect is turned.
    const Vector3 worldPull = standardGravity * main.gravityModifier;
    const Vector3 pull = main.simulationSpace == SimulationSpace::Local
                             ? transform().rotation().inverse() * worldPull
                             : worldPull;
    // One pass ages, moves and keeps the living, packed to the front in their order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.age += dt;
        if (!(p.age < p.lifetime)) {
            continue;
        }
        p.velocity += pull * dt;
        p.position += p.velocity * dt;
        const float life = p.age / p.lifetime;
        p.color = p.startColor * colorOverLifetime.evaluate(life);
        p.size = p.startSize * Mathf::lerp(sizeOverLifetime.start, sizeOverLifetime.end, life);
        if (kept != i) {
            particles_[kept] = p;
        }
        ++kept;
    }
    particles_.resize(kept);
}

void ParticleSystem::advancePlayback(float dt, Random& random) {
    const float cycle = cycleLength();
    float remaining = dt;
    while (playing_ && remaining > 0.0F) {
        // Zero when the duration was shortened below the time already played: the cycle just ends.
        const float step = std::clamp(cycle - time_, 0.0F, remaining);
        if (emissionEnabled_) {
            emitDuring(time_, step, random);
        }
        time_ += step;
        remaining -= step;
        if (time_ >= cycle) {
            time_ = 0.0F;
            playing_ = main.looping;
        }
    }
}

void ParticleSystem::emitDuring(float from, float step, Random& random) {
    const float rate =
        std::isfinite(emission.rateOverTime) && emission.rateOverTime > 0.0F ? emission.rateOverTime : 0.0F;
    // Whatever the rate, never more due than the effect can hold, so the count stays a small integer.
    const float due = std::min(rateCarry_ + rate * step, static_cast<float>(particleCeiling));
    const float whole = std::floor(due);
    rateCarry_ = due - whole;
    spawn(static_cast<int>(whole), random);
    for (const Burst& burst : emission.bursts) {
        if (burst.time >= from && burst.time < from + step) {
            spawn(burst.count, random);
        }
    }
}

void ParticleSystem::spawn(int count, Random& random) {
    const int room = std::clamp(main.maxParticles, 0, particleCeiling) - particleCount();
    const int made = std::min(count, room);
    if (made <= 0) {
        return;
    }
    const bool world = main.simulationSpace == SimulationSpace::World;
    const Matrix4x4 toWorld = world ? transform().localToWorldMatrix() : Matrix4x4::identity();
    const Quaternion turn = world ? transform().rotation() : Quaternion::identity();
    const Color firstTint = colorOverLifetime.evaluate(0.0F);
    for (int i = 0; i < made; ++i) {
        const Spawn at = sampleShape(random);
        Particle p;
        p.position = toWorld.multiplyPoint3x4(at.position);
        p.velocity = turn * at.direction * main.startSpeed.pick(random);
        p.lifetime = std::max(main.startLifetime.pick(random), minimumLifetime);
        p.startSize = main.startSize.pick(random);
        p.size = p.startSize * sizeOverLifetime.start;
        p.startColor = main.startColor.pick(random);
        p.color = p.startColor * firstTint;
        particles_.push_back(p);
    }
}

ParticleSystem::Spawn ParticleSystem::sampleShape(Random& random) const {
    switch (shape.type) {
    case ShapeType::Sphere: {
        const float z = random.range(-1.0F, 1.0F);
        const float around = random.range(0.0F, 2.0F * Mathf::pi);
        const float ring = std::sqrt(std::max(0.0F, 1.0F - z * z));
        const Vector3 direction{ring * std::cos(around), ring * std::sin(around), z};
        // Cube root: evenly spread through the volume rather than crowded at the centre.
        return {direction * (shape.radius * std::cbrt(random.value())), direction};
    }
    case ShapeType::Box: {
        const Vector3 half = shape.boxSize * 0.5F;
        return {{random.range(-half.x, half.x), random.range(-half.y, half.y), random.range(-half.z, half.z)},
                Vector3::forward()};
    }
    case ShapeType::Cone:
        break;
    }
    // Cone: from a point on the base disc, leaning out the further it starts from the centre.
    const float around = random.range(0.0F, 2.0F * Mathf::pi);
    const float out = std::sqrt(random.value());
    const float radius = std::max(shape.radius, 0.0F);
    const float lean =
        Mathf::clamp(shape.angle, 0.0F, 90.0F) * Mathf::deg2Rad * (radius > 0.0F ? out : random.value());
    const Vector3 across{std::cos(around), std::sin(around), 0.0F};
    return {across * (radius * out), across * std::sin(lean) + Vector3::forward() * std::cos(lean)};
}

} // namespace engine
