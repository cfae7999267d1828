/*
 * Axis locks as single bits that combine with the | operator, positions in the low three bits and
 * rotations in the next three.
 */
#pragma once

#include <cstdint>

namespace engine {

// Axes along or about which a rigid body does not move (world axes).
enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1U << 0U,
    FreezePositionY = 1U << 1U,
    FreezePositionZ = 1U << 2U,
    FreezeRotationX = 1U << 3U,
    FreezeRotationY = 1U << 4U,
    FreezeRotationZ = 1U << 5U,
    // Combined values are plain unions: FreezePosition is 1 + 2 + 4 = 7, FreezeRotation is 56 and
    // FreezeAll is 63.
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

// True only if every bit of flag is set: FreezePositionX alone does not satisfy FreezePosition,
// since 1 & 7 is 1. None is contained in any set.
constexpr bool hasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) ==
           static_cast<std::uint8_t>(flag);
}

} // namespace engine
