#include "engine/physics/detail/MassLayout.h"

#include "engine/physics/detail/BulletMath.h"

namespace engine::detail {

namespace {
// A body without solid colliders still turns: it gets the inertia of a unit cube.
constexpr float bareInertia = 1.0F / 6.0F;

Vector3 unitInertiaOf(btCollisionShape& shape) {
    btVector3 inertia;
    shape.calculateLocalInertia(1.0F, inertia);
    return fromBullet(inertia);
}
} // namespace

MassLayout MassLayout::of(const std::vector<ShapePart>& parts) {
    if (parts.empty()) {
        return {Pose{}, Vector3{bareInertia, bareInertia, bareInertia}, {}};
    }
    if (parts.size() == 1) {
        // The body takes the part's own frame, so the shape's principal inertia is exact.
        return {parts.front().pose, unitInertiaOf(*parts.front().shape), {Pose{}}};
    }
    return combine(parts);
}

MassLayout MassLayout::combine(const std::vector<ShapePart>& parts) {
    float totalVolume = 0.0F;
    for (const ShapePart& p : parts) {
        totalVolume += p.volume;
    }
    const auto share = [&](const ShapePart& p) {
        return totalVolume > 0.0F ? p.volume / totalVolume : 1.0F / static_cast<float>(parts.size());
    };
    Vector3 center;
    for (const ShapePart& p : parts) {
        center += p.pose.position * share(p);
    }
    // Diagonal of the summed inertia tensors about the centre (each turned into the body's axes,
    // then moved by the parallel-axis rule); the small products of inertia are left out.
    Vector3 inertia;
    MassLayout layout;
    layout.frame = {center, Quaternion::identity()};
    for (const ShapePart& p : parts) {
        const float w = share(p);
        const Vector3 own = unitInertiaOf(*p.shape);
        const Vector3 cx = p.pose.rotation * Vector3::right();
        const Vector3 cy = p.pose.rotation * Vector3::up();
        const Vector3 cz = p.pose.rotation * Vector3::forward();
        const Vector3 r = p.pose.position - center;
        inertia.x +=
            w * (cx.x * cx.x * own.x + cy.x * cy.x * own.y + cz.x * cz.x * own.z + r.y * r.y + r.z * r.z);
        inertia.y +=
            w * (cx.y * cx.y * own.x + cy.y * cy.y * own.y + cz.y * cz.y * own.z + r.x * r.x + r.z * r.z);
        inertia.z +=
            w * (cx.z * cx.z * own.x + cy.z * cy.z * own.y + cz.z * cz.z * own.z + r.x * r.x + r.y * r.y);
        layout.childPoses.push_back(layout.frame.inverse() * p.pose);
    }
    layout.unitInertia = inertia;
    return layout;
}

} // namespace engine::detail
