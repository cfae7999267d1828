/*
 * Builds the clips of the screens and wraps them in one of two kinds of controller.
 * `playOnTriggers` makes an idle state plus one state per trigger, for objects that wait for a
 * signal; `playWhileActive` makes a single state that needs none. Small helpers add the shared
 * fade and pop tracks to a clip. Nothing is kept between calls: each public method returns a new
 * controller, and its paths are relative to the object that plays it.
 */
#include "game/kit/ScreenAnimations.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/Vector3.h"

#include <utility>

namespace game {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::Vector3;

namespace {

// Designer values of the clips.
constexpr float fadeTime = 0.35F;
// Must stay below `fadeTime`, the length of the "continue" clip, so that the event placed at this
// moment lies inside the clip.
constexpr float winFadeOutTime = 0.25F;
constexpr float popTime = 0.4F;
constexpr float popPeak = 1.08F;
constexpr float popStart = 0.7F;
constexpr float pulseTime = 1.2F;
constexpr float pulsePeak = 1.08F;
constexpr float sweepTime = 1.4F;
constexpr float coinSpinTime = 0.7F;
constexpr float coinPopTime = 0.9F;
constexpr float coinPopPeak = 1.3F;
constexpr float pickupTime = 1.1F;
constexpr float pickupRise = 350.0F; // in the text's own units, before its 0.2 scale
// A moment in seconds, not a fraction: the text stays opaque until 0.7 and fades over the
// remaining 0.4 of `pickupTime`.
constexpr float pickupFadeFrom = 0.7F;

Vector3 uniform(float s) {
    return {s, s, 1.0F};
}

void fadeIn(AnimationClip& clip, const std::string& path, float seconds) {
    clip.addFloat(path, "alpha", {{0.0F, 0.0F}, {seconds, 1.0F}});
}

// Overshoots and settles: from `from` up to 1.08 at 0.24 seconds, then back to 1 at 0.4. The clip
// has to last at least `popTime` for the last key to be reached.
void popScale(AnimationClip& clip, const std::string& path, float from) {
    clip.addLocalScale(path,
                       {{0.0F, uniform(from)}, {popTime * 0.6F, uniform(popPeak)}, {popTime, uniform(1.0F)}});
}

// The whole screen fades in during the first 0.2 seconds while only `part` changes scale, so the
// rest of the screen does not move under a finger.
AnimationClip appear(const char* name, const std::string& screen, const std::string& part) {
    AnimationClip clip(name, popTime);
    fadeIn(clip, screen, popTime * 0.5F);
    popScale(clip, part, popStart);
    return clip;
}

AnimationClip start(const ScreenAnimations::ScreenPaths& paths) {
    AnimationClip clip("start", fadeTime);
    fadeIn(clip, paths.waiting, fadeTime);
    fadeIn(clip, paths.topBar, fadeTime);
    return clip;
}

AnimationClip continueClip(const ScreenAnimations::ScreenPaths& paths) {
    AnimationClip clip("continue", fadeTime);
    clip.addFloat(paths.win, "alpha", {{0.0F, 1.0F}, {winFadeOutTime, 0.0F}});
    // Fires when the win screen's alpha reaches zero. An earlier event would cut the fade short.
    // The waiting screen is fading in over the same time and finishes 0.1 seconds later.
    clip.addEvent(winFadeOutTime, "miniGameCompletedFalse");
    fadeIn(clip, paths.waiting, fadeTime);
    return clip;
}

// Each trigger name is also its state's name, so the names in one list must differ from each other
// and from "Idle". The list is taken by value, which lets the loop move the clips out of it.
ScreenAnimations::Controller playOnTriggers(std::string name,
                                            std::vector<std::pair<const char*, AnimationClip>> clips) {
    auto controller = std::make_shared<AnimatorController>(std::move(name));
    controller->addState("Idle");
    for (auto& [trigger, clip] : clips) {
        controller->addState(trigger, std::move(clip));
        controller->addAnyStateTransition(trigger).whenTrigger(trigger);
    }
    return controller;
}

ScreenAnimations::Controller playWhileActive(std::string name, AnimationClip clip) {
    auto controller = std::make_shared<AnimatorController>(std::move(name));
    controller->addState("Play", std::move(clip));
    return controller;
}

} // namespace

// The entries with a zero-length clip have no tracks: their triggers are accepted and change the
// state, but move nothing.
ScreenAnimations::Controller ScreenAnimations::screens(const ScreenPaths& paths) {
    // The popups of the reward features bring their own looks; their triggers are offered here.
    return playOnTriggers("screens",
                          {{"start", start(paths)},
                           {"continue", continueClip(paths)},
                           {"miniGameCompleted", appear("miniGameCompleted", paths.win, paths.winPop)},
                           {"miniGameFailed", appear("miniGameFailed", paths.loss, paths.lossPop)},
                           {"jackpotAnim", AnimationClip("jackpotAnim", 0.0F)},
                           {"coinReward", AnimationClip("coinReward", 0.0F)},
                           {"watchAndGet", AnimationClip("watchAndGet", 0.0F)},
                           {"newRoomUnlocked", AnimationClip("newRoomUnlocked", 0.0F)},
                           {"examFailed", AnimationClip("examFailed", 0.0F)},
                           {"examPassed", AnimationClip("examPassed", 0.0F)}});
}

// Unlike `appear`, fade and pop act on the same child. The fade ends after 0.16 seconds, before
// the scale peaks at 0.24, so the overshoot is seen at full opacity.
ScreenAnimations::Controller ScreenAnimations::popIn(const std::string& path) {
    AnimationClip clip("popIn", popTime);
    fadeIn(clip, path, popTime * 0.4F);
    popScale(clip, path, popStart);
    return playWhileActive("popIn", std::move(clip));
}

ScreenAnimations::Controller ScreenAnimations::pulse(const std::string& path) {
    AnimationClip clip("pulse", pulseTime, true);
    // The first and last keys are equal, so the loop has no visible seam; the peak is at 0.6
    // seconds.
    clip.addLocalScale(
        path, {{0.0F, uniform(1.0F)}, {pulseTime * 0.5F, uniform(pulsePeak)}, {pulseTime, uniform(1.0F)}});
    return playWhileActive("pulse", std::move(clip));
}

ScreenAnimations::Controller ScreenAnimations::loadingSweep(const std::string& path) {
    AnimationClip clip("sweep", sweepTime, true);
    // Only x is scaled, from nothing to full width. Scaling works around the pivot, so the fill
    // needs its pivot on the left edge to grow from there.
    clip.addLocalScale(path, {{0.0F, Vector3{0.0F, 1.0F, 1.0F}}, {sweepTime, Vector3{1.0F, 1.0F, 1.0F}}});
    return playWhileActive("loading", std::move(clip));
}

ScreenAnimations::Controller ScreenAnimations::coinStyles(const std::string& path) {
    AnimationClip spin("coinAnim0", coinSpinTime);
    // A full turn ends in the orientation it began with, so the coin is upright again when the
    // clip stops.
    spin.addLocalEulerAngles(path, {{0.0F, Vector3{}},
                                    {coinSpinTime * 0.5F, Vector3{0.0F, 0.0F, 180.0F}},
                                    {coinSpinTime, Vector3{0.0F, 0.0F, 360.0F}}});
    AnimationClip pop("coinAnim1", coinPopTime);
    pop.addLocalScale(
        path,
        {{0.0F, uniform(1.0F)}, {coinPopTime * 0.4F, uniform(coinPopPeak)}, {coinPopTime, uniform(1.0F)}});
    return playOnTriggers("coin", {{"coinAnim0", std::move(spin)}, {"coinAnim1", std::move(pop)}});
}

ScreenAnimations::Controller ScreenAnimations::pickupText(const std::string& path) {
    AnimationClip clip("pickup", pickupTime);
    clip.addLocalScale(path, {{0.0F, uniform(0.3F)}, {0.15F, uniform(1.15F)}, {0.3F, uniform(1.0F)}});
    // The rise starts at the local origin and runs for the whole clip, beside a pop that is over
    // after 0.3 seconds. An offset on the label itself would be lost, so the start position
    // belongs on its parent.
    clip.addLocalPosition(path, {{0.0F, Vector3{}}, {pickupTime, Vector3{0.0F, pickupRise, 0.0F}}});
    clip.addFloat(path, "alpha", {{0.0F, 1.0F}, {pickupFadeFrom, 1.0F}, {pickupTime, 0.0F}});
    // Placed on the last key of the fade, so the object is removed only once the text is
    // invisible.
    clip.addEvent(pickupTime, "DestroyObject");
    return playWhileActive("pickupText", std::move(clip));
}

} // namespace game
