/*
 * Runs one frame of a scene, handing control to its systems in a fixed order around the clock's
 * own begin and end.
 */
#include "engine/time/FrameLoop.h"

#include "engine/core/Scene.h"

namespace engine {

void FrameLoop::advance(Scene& scene, float realSeconds) {
    Clock& clock = scene.clock();
    scene.startPending();
    scene.input().beginFrame();
    clock.beginFrame(realSeconds);
    scene.runInput();
    Input& input = scene.input();
    // With 0.05 s accumulated and a 0.02 s step, two steps run and 0.01 s carries over.
    while (clock.takeFixedStep()) {
        input.beginFixedStep();
        scene.runFixedStep(clock.fixedDeltaTime());
        input.endFixedStep();
    }
    input.endFixedSteps();
    clock.endFixedSteps();
    scene.runUpdate(clock.frameDeltaTime());
    scene.delayedCalls().runDue();
    scene.routines().runDue();
    scene.runLateUpdate(clock.frameDeltaTime());
    scene.destroyPending();
    clock.endFrame();
}

} // namespace engine
