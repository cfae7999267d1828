#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::detail {

// A placement without scale: where a body or a shape sits and how it is turned.
struct Pose {
    Vector3 position;
    Quaternion rotation;

    static Pose of(const Transform& transform) { return {transform.position(), transform.rotation()}; }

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

} // namespace engine::detail
