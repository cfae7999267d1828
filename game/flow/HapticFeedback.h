#pragma once

#include "engine/core/Component.h"

namespace game {

enum class HapticForce { Light = 0, Medium = 1, Heavy = 2 };
enum class NotificationType { Error = 0, Success = 1, Warning = 2 };

// The single entry point for haptic pulses. Callers honour the "vibration" switch; the IfOn helpers
// do that test for them.
class HapticFeedback : public engine::Component {
public:
    static HapticFeedback& Instance();

    void DoLightImapactHaptic();
    void DoMediumImapactHaptic();
    void DoHeavyImapactHaptic();
    void DoSelectionHaptic();
    void DoNotificationHapticError();
    void DoNotificationHapticSuccess();
    void DoNotificationHapticWarning();
    static void DoHaptic();
    static void DoHaptic(HapticForce force);
    static void DoHaptic(NotificationType type);
    static void DoFallbackHapticNope();

    // "vibration" 0 means pulses on.
    static bool pulsesOn();
    static void lightImpact();
    static void heavyImpact();
    static void mediumImpact();
};

} // namespace game
