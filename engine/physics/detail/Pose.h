#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <optional>

namespace engine::detail {

// A placement without scale: where a body or a shape sits and how it is turned.
struct Pose {
    Vector3 position;
    Quaternion rotation;

    // The world pose of a transform.
    static Pose of(const Transform& transform);

    // `local` given in this pose's frame, returned in the frame this pose is given in.
    Pose operator*(const Pose& local) const {
        return {position + rotation * local.position, rotation * local.rotation};
    }
    Pose inverse() const {
        const Quaternion back = rotation.inverse();
        return {back * -position, back};
    }
    bool operator==(const Pose&) const = default;
};

// Pose and accumulated scale of a transform relative to an ancestor (or the world), worked out from
// the local values in between in one walk up the parents. The same local values always give
// exactly the same answer, which is what tells the physics world whether something moved.
struct Placement {
    Pose pose;
    Vector3 scale;

    static Placement of(const Transform& transform) { return *under(transform, nullptr); }

    // Relative to `ancestor`'s scaled local frame; none when `transform` is not below it.
    static std::optional<Placement> under(const Transform& transform, const Transform* ancestor) {
        Placement p{{transform.localPosition(), transform.localRotation()}, transform.localScale()};
        for (const Transform* t = transform.parent(); t != ancestor; t = t->parent()) {
            if (t == nullptr) {
                return std::nullopt;
            }
            p.pose.position =
                t->localPosition() + t->localRotation() * Vector3::scale(t->localScale(), p.pose.position);
            p.pose.rotation = t->localRotation() * p.pose.rotation;
            p.scale = Vector3::scale(t->localScale(), p.scale);
        }
        return p;
    }
};

inline Pose Pose::of(const Transform& transform) {
    return Placement::of(transform).pose;
}

} // namespace engine::detail
