#pragma once

namespace engine {

class Scene;

// One frame, in this order and no other:
//
//   1. awake and start what was created since the last frame
//   2. input: queued pointer and touch events take effect; interface events (button presses)
//   3. physics steps: as many 0.02 s steps as the accumulated scaled time asks; in each, the
//      components' fixedUpdate, then the physics world (triggers and contacts fire inside). The
//      pointer's edges read in a step are those of every frame since the last step ran
//   4. per-frame updates: the components' update, then service notifications, the ad service,
//      animators, tweens, particles
//   5. delayed calls and routines that are due
//   6. after-update: the components' lateUpdate, then the interface layout and the paint stamps of
//      the frame (camera follow reads final placements)
//
// Within a phase the systems run in the order of SystemOrder (engine/core/SceneSystem.h), however
// late each was first asked for.
//   7. end-of-frame destruction
//   8. render (the platform draws the scene after this returns)
//
// Per-frame work uses the frame time, physics-step work the step length.
class FrameLoop {
public:
    static void advance(Scene& scene, float realSeconds);
};

} // namespace engine
