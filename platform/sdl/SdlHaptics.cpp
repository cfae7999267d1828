/*
 * Finds one rumble device through SDL and plays the game's haptic pulses on it. attach() closes
 * what is open, searches again and sets or clears the scene's player; handle() repeats this when a
 * controller is added or removed. At most one of controller_ and haptic_ is open at a time. The
 * player given to the scene captures this object, so it must be cleared before the object is
 * destroyed.
 */
#include "platform/sdl/SdlHaptics.h"

#include "engine/log/Log.h"
#include "engine/services/ServiceHost.h"

#include <string>

namespace platform {

SdlHaptics::SdlHaptics() {
    initialised_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) == 0;
    if (!initialised_) {
        engine::Log::line(std::string("haptics unavailable: ") + SDL_GetError());
    }
}

SdlHaptics::~SdlHaptics() {
    close();
    if (initialised_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
    }
}

SdlHaptics::Pulse SdlHaptics::pulseFor(engine::HapticPulse pulse) {
    switch (pulse) {
    case engine::HapticPulse::LightImpact:
        return {0.3F, 25};
    case engine::HapticPulse::MediumImpact:
        return {0.55F, 40};
    case engine::HapticPulse::HeavyImpact:
        return {0.9F, 60};
    case engine::HapticPulse::Selection:
        return {0.2F, 15};
    case engine::HapticPulse::NotificationSuccess:
        return {0.5F, 80};
    case engine::HapticPulse::NotificationWarning:
        return {0.65F, 110};
    case engine::HapticPulse::NotificationError:
        return {0.85F, 140};
    }
    // Reached only for a value outside the listed cases, which then plays like LightImpact.
    return {0.3F, 25};
}

// Takes the first controller that can rumble and tries plain haptic devices only if there is none.
// Candidates that do not fit are closed at once, so no handle is left open.
void SdlHaptics::open() {
    if (!initialised_) {
        return;
    }
    for (int i = 0; i < SDL_NumJoysticks() && controller_ == nullptr; ++i) {
        if (SDL_IsGameController(i) == SDL_TRUE) {
            SDL_GameController* candidate = SDL_GameControllerOpen(i);
            if (candidate != nullptr && SDL_GameControllerHasRumble(candidate) == SDL_TRUE) {
                controller_ = candidate;
            } else if (candidate != nullptr) {
                SDL_GameControllerClose(candidate);
            }
        }
    }
    for (int i = 0; i < SDL_NumHaptics() && controller_ == nullptr && haptic_ == nullptr; ++i) {
        SDL_Haptic* candidate = SDL_HapticOpen(i);
        // SDL plays a simple rumble only after RumbleInit has succeeded, so a device that fails it
        // is passed over.
        if (candidate != nullptr && SDL_HapticRumbleSupported(candidate) == SDL_TRUE &&
            SDL_HapticRumbleInit(candidate) == 0) {
            haptic_ = candidate;
        } else if (candidate != nullptr) {
            SDL_HapticClose(candidate);
        }
    }
}

void SdlHaptics::close() {
    if (controller_ != nullptr) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
    }
    if (haptic_ != nullptr) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
    }
}

void SdlHaptics::attach(engine::ServiceHost& services) {
    // The search skips its loops while a handle is set, so an unplugged device would otherwise
    // block finding a new one.
    close();
    open();
    if (available()) {
        services.setHapticPlayer([this](engine::HapticPulse pulse) { play(pulse); });
    } else {
        services.setHapticPlayer({});
    }
}

bool SdlHaptics::handle(const SDL_Event& event, engine::ServiceHost& services) {
    if (event.type != SDL_CONTROLLERDEVICEADDED && event.type != SDL_CONTROLLERDEVICEREMOVED) {
        return false;
    }
    attach(services);
    return true;
}

void SdlHaptics::play(engine::HapticPulse pulse) {
    const Pulse p = pulseFor(pulse);
    if (controller_ != nullptr) {
        // Scales 0 to 1 onto SDL's 16-bit range, so 0.5 becomes 32767; both motors get the same
        // value.
        const auto strength = static_cast<Uint16>(p.strength * 65535.0F);
        SDL_GameControllerRumble(controller_, strength, strength, p.milliseconds);
    } else if (haptic_ != nullptr) {
        SDL_HapticRumblePlay(haptic_, p.strength, p.milliseconds);
    }
}

} // namespace platform
