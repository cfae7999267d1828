// Bullet alone with the world of BM_physicsStep150Capsules (bench/PhysicsBench.cpp): the same plane,
// the same 150 capsules with the same mass, damping, sleep thresholds and surface mixing, shoved by the
// same impulses from the same random sequence, one fixed step at a time.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Used both to advance the world and to convert the damping, so the two stay consistent if it
// changes.
constexpr float step = 0.02F;
constexpr int rows = 10;
constexpr int columns = 15;
constexpr int pushEvery = 10;
constexpr float friction = 0.6F;
constexpr float angularDrag = 0.05F;
constexpr std::uint64_t sceneSeed = 3;

// The scene's random source (xoshiro128** seeded by splitmix64): the floor links nothing of the
// engine, and the same draws give the same shoves.
class Draws {
public:
    // splitMix advances the seed through its reference, so the second call yields a different
    // word. Each 64-bit word fills two state slots, low half first; another order would give
    // another sequence of shoves.
    explicit Draws(std::uint64_t seed) {
        const std::uint64_t a = splitMix(seed);
        const std::uint64_t b = splitMix(seed);
        state_[0] = static_cast<std::uint32_t>(a);
        state_[1] = static_cast<std::uint32_t>(a >> 32U);
        state_[2] = static_cast<std::uint32_t>(b);
        state_[3] = static_cast<std::uint32_t>(b >> 32U);
    }

    // Keeps the top 24 bits, which a float holds exactly, and divides by the largest such value,
    // so both ends can be drawn: for -0.6 to 0.6, a draw of 0 gives -0.6 and 16777215 gives 0.6.
    float range(float min, float max) {
        return min + (max - min) * static_cast<float>(next() >> 8U) / static_cast<float>((1U << 24U) - 1U);
    }

private:
    static std::uint64_t splitMix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }
    // Valid for k from 1 to 31; with 0 the right shift would be by 32, which is undefined. The
    // callers pass 7 and 11.
    static std::uint32_t rotl(std::uint32_t v, unsigned k) { return (v << k) | (v >> (32U - k)); }

    // The result and t are taken from the old state, and each XOR below builds on the ones before
    // it, so the order of these lines is part of the sequence.
    std::uint32_t next() {
        const std::uint32_t result = rotl(state_[1] * 5U, 7U) * 9U;
        const std::uint32_t t = state_[1] << 9U;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotl(state_[3], 11U);
        return result;
    }

    std::uint32_t state_[4]{};
};

// Touching surfaces take the mean of their materials, as the game's do.
bool meanMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* first, int /*part*/, int /*index*/,
                   const btCollisionObjectWrapper* second, int /*part*/, int /*index*/) {
    const btCollisionObject& a = *first->getCollisionObject();
    const btCollisionObject& b = *second->getCollisionObject();
    // Replaces Bullet's own product of the two frictions: two surfaces of 0.6 give 0.6 here, where
    // the product would be 0.36.
    point.m_combinedFriction = 0.5F * (a.getFriction() + b.getFriction());
    point.m_combinedRestitution = 0.5F * (a.getRestitution() + b.getRestitution());
    return false;
}

// Per-step drag as Bullet's per-second damping.
float dampingFor(float drag, float dt) {
    // Bullet scales velocity by (1 - damping) to the power dt, so the root taken here makes one
    // step scale it by 1 - drag * dt. For drag 0.05 and dt 0.02 that is 0.999 per step, or a
    // damping of about 0.049. The clamp keeps the base from going negative when drag * dt exceeds
    // 1.
    return 1.0F - std::pow(std::max(0.0F, 1.0F - drag * dt), 1.0F / dt);
}

class CapsuleYard {
public:
    CapsuleYard() : capsule_(0.3F, 0.6F), groundShape_(btVector3(30.0F, 0.5F, 30.0F)) {
        // A Bullet global rather than a setting of this world; it is called only for contacts
        // where an object carries CF_CUSTOM_MATERIAL_CALLBACK.
        gContactAddedCallback = &meanMaterials;
        world_.setGravity(btVector3(0.0F, -9.81F, 0.0F));
        world_.setForceUpdateAllAabbs(false);
        addGround();
        btVector3 inertia;
        capsule_.calculateLocalInertia(1.0F, inertia);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                // The capsules lie along z, 0.6 wide and 1.2 long, so spacings of 0.7 and 1.3
                // start them apart. At height 0.3, their radius, they just touch the ground's top
                // at 0.
                addCapsule(
                    btVector3(static_cast<float>(c) * 0.7F - 5.0F, 0.3F, static_cast<float>(r) * 1.3F - 6.5F),
                    inertia);
            }
        }
        // Two simulated seconds with ten rounds of shoves, so timing starts on a yard already in
        // motion. The count stands at 100 afterwards, so the first timed step shoves again.
        for (int i = 0; i < 100; ++i) {
            stepOnce();
        }
    }
    CapsuleYard(const CapsuleYard&) = delete;
    CapsuleYard& operator=(const CapsuleYard&) = delete;

    // The bodies are destroyed before the world, being declared after it, so they must leave it
    // first or it would be left holding dangling pointers.
    ~CapsuleYard() {
        for (auto& body : bodies_) {
            world_.removeRigidBody(body.get());
        }
        world_.removeCollisionObject(&ground_);
    }

    void stepOnce() {
        if (steps_++ % pushEvery == 0) {
            for (auto& body : bodies_) {
                // Drawn in separate statements because the evaluation order of function arguments
                // is unspecified, and x must take the first draw.
                const float x = draws_.range(-0.6F, 0.6F);
                const float z = draws_.range(-0.6F, 0.6F);
                body->applyCentralImpulse(btVector3(x, 0.0F, z));
                // An impulse alone doesn't wake a sleeping body.
                body->activate(true);
            }
        }
        // With zero substeps Bullet advances once by exactly the given time, without accumulating
        // or interpolating.
        world_.stepSimulation(step, 0);
    }

    int awake() const {
        return static_cast<int>(
            std::count_if(bodies_.begin(), bodies_.end(), [](const auto& body) { return body->isActive(); }));
    }

private:
    void addGround() {
        groundShape_.setMargin(0.04F);
        ground_.setCollisionShape(&groundShape_);
        ground_.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0.0F, -0.5F, 0.0F)));
        ground_.setFriction(friction);
        ground_.setRestitution(0.0F);
        // Adds to the existing flags, since a new btCollisionObject starts out marked static and
        // must stay so.
        ground_.setCollisionFlags(ground_.getCollisionFlags() |
                                  btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        world_.addCollisionObject(&ground_, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        ground_.forceActivationState(ISLAND_SLEEPING);
    }

    void addCapsule(const btVector3& at, const btVector3& inertia) {
        // Without a motion state, the body takes its starting place from m_startWorldTransform,
        // set below.
        btRigidBody::btRigidBodyConstructionInfo info(1.0F, nullptr, &capsule_, inertia);
        info.m_startWorldTransform.setOrigin(at);
        info.m_friction = friction;
        info.m_restitution = 0.0F;
        info.m_angularDamping = dampingFor(angularDrag, step);
        info.m_linearSleepingThreshold = 0.1F;
        info.m_angularSleepingThreshold = 0.15F;
        auto body = std::make_unique<btRigidBody>(info);
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        world_.addRigidBody(body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        body->forceActivationState(ACTIVE_TAG);
        bodies_.push_back(std::move(body));
    }

    // Order matters from here to world_: each part is built on pointers to earlier ones, and
    // reverse destruction takes the world down first.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btCapsuleShapeZ capsule_;
    btBoxShape groundShape_;
    btCollisionObject ground_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    Draws draws_{sceneSeed};
    int steps_ = 0;
};

void BM_physicsStep150Capsules(benchmark::State& state) {
    CapsuleYard yard;
    for (auto _ : state) {
        yard.stepOnce();
    }
    // Read once after the loop, so it describes the end of the run; a count well below 150 would
    // mean sleeping bodies made the steps cheaper.
    state.counters["awake"] = static_cast<double>(yard.awake());
}
BENCHMARK(BM_physicsStep150Capsules)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
