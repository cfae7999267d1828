/*
 * Turns the game's haptic calls into pulses played by the current scene's service host. The Do
 * methods for forces, notifications and selection send their pulse whatever the player's setting,
 * while lightImpact, mediumImpact and heavyImpact ask pulsesOn first.
 */
#include "game/flow/HapticFeedback.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/services/ServiceHost.h"
#include "engine/store/SettingsStore.h"
#include "game/common/SceneInstance.h"

namespace game {

namespace {
// Goes through Scene::current() because the static callers have no component, and so no scene of
// their own.
void play(engine::HapticPulse pulse) {
    engine::Scene::current().system<engine::ServiceHost>().playHaptic(pulse);
}
} // namespace

HapticFeedback& HapticFeedback::Instance() {
    return sceneInstance<HapticFeedback>("HapticFeedback");
}

void HapticFeedback::DoLightImapactHaptic() {
    DoHaptic(HapticForce::Light);
}
void HapticFeedback::DoMediumImapactHaptic() {
    DoHaptic(HapticForce::Medium);
}
void HapticFeedback::DoHeavyImapactHaptic() {
    DoHaptic(HapticForce::Heavy);
}
void HapticFeedback::DoSelectionHaptic() {
    // Selection has no value in either enum, so it bypasses DoHaptic.
    play(engine::HapticPulse::Selection);
}
void HapticFeedback::DoNotificationHapticError() {
    DoHaptic(NotificationType::Error);
}
void HapticFeedback::DoNotificationHapticSuccess() {
    DoHaptic(NotificationType::Success);
}
void HapticFeedback::DoNotificationHapticWarning() {
    DoHaptic(NotificationType::Warning);
}

void HapticFeedback::DoHaptic() {
    DoHaptic(HapticForce::Light);
}

void HapticFeedback::DoHaptic(HapticForce force) {
    // There is no default branch: a value outside the enum plays nothing, and a new force needs a
    // case here.
    switch (force) {
    case HapticForce::Light:
        play(engine::HapticPulse::LightImpact);
        break;
    case HapticForce::Medium:
        play(engine::HapticPulse::MediumImpact);
        break;
    case HapticForce::Heavy:
        play(engine::HapticPulse::HeavyImpact);
        break;
    }
}

void HapticFeedback::DoHaptic(NotificationType type) {
    switch (type) {
    case NotificationType::Error:
        play(engine::HapticPulse::NotificationError);
        break;
    case NotificationType::Success:
        play(engine::HapticPulse::NotificationSuccess);
        break;
    case NotificationType::Warning:
        play(engine::HapticPulse::NotificationWarning);
        break;
    }
}

void HapticFeedback::DoFallbackHapticNope() {
    engine::Log::line("HapticFeedback is not support on this platform");
}

bool HapticFeedback::pulsesOn() {
    // An absent key reads as 0, so pulses are on until the setting is stored. The store is read at
    // each call, which makes a change count from the next pulse.
    return engine::Scene::current().store().GetInt("vibration", 0) == 0;
}

void HapticFeedback::lightImpact() {
    if (pulsesOn()) {
        DoHaptic(HapticForce::Light);
    }
}

void HapticFeedback::mediumImpact() {
    if (pulsesOn()) {
        DoHaptic(HapticForce::Medium);
    }
}

void HapticFeedback::heavyImpact() {
    if (pulsesOn()) {
        DoHaptic(HapticForce::Heavy);
    }
}

} // namespace game
