/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, component by
 * component, with no change of axes or scale. The casts back to float matter when Bullet is built
 * with double precision.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/detail/Pose.h"

#include <LinearMath/btTransform.h>

namespace engine::detail {

inline btVector3 toBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion toBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

inline btTransform toBullet(const Pose& pose) {
    return btTransform(toBullet(pose.rotation), toBullet(pose.position));
}

inline Vector3 fromBullet(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

inline Quaternion fromBullet(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
            static_cast<float>(q.w())};
}

// Bullet keeps the rotation as a matrix, so the quaternion is recomputed and may come back with
// its sign flipped, which is the same rotation.
inline Pose fromBullet(const btTransform& t) {
    return {fromBullet(t.getOrigin()), fromBullet(t.getRotation())};
}

} // namespace engine::detail
