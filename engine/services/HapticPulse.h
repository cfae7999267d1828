/*
 * Names seven kinds of haptic pulse, from impacts to notifications.
 */
#pragma once

namespace engine {

enum class HapticPulse {
    LightImpact,
    MediumImpact,
    HeavyImpact,
    Selection,
    NotificationError,
    NotificationSuccess,
    NotificationWarning,
};

} // namespace engine
