#pragma once

#include "engine/physics/detail/ObjectTag.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <array>
#include <cstdint>

namespace engine::detail {

// Decides which Bullet objects are tested against each other: the layer matrix, and the rule that
// at least one side belongs to a body, and that two solids meet only when one of them is dynamic.
// Pairs already found keep their decision; the world re-adds objects whose answer may change.
class CollisionFilter : public btOverlapFilterCallback {
public:
    static constexpr int layerCount = 32;
    // Layers outside 0..31 collide as layer 0.
    static constexpr int layerIndex(int layer) { return layer >= 0 && layer < layerCount ? layer : 0; }

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
    bool allows(const ObjectTag& a, const ObjectTag& b) const;

    void setIgnored(int layerA, int layerB, bool ignore);
    bool ignored(int layerA, int layerB) const;

private:
    std::array<std::uint32_t, layerCount> ignored_{};
};

} // namespace engine::detail
