// Per-frame cost of a locker level in play, with an object held and dragged across the lockers.
#include "bench/Percentiles.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/FrameLoop.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/organize/OrganizeManager.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

// Everything up to the press runs before the timed loop, so the samples hold only frames with the
// finger already down.
void BM_OrganizeFrame(benchmark::State& state) {
    testing_support::GameHarness harness;
    harness.store().SetInt("currentMiniGame", 4);
    auto& loop = game::MiniGamesManager::Instance();
    auto& lockers = game::OrganizeManager::Instance();
    harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0);
    harness.seconds(1.0);
    harness.tap(harness.screenCenter());
    harness.seconds(1.2);
    // Hold the first object of the table.
    const auto taken = std::find(lockers.spaceAvailable.begin(), lockers.spaceAvailable.end(), 1);
    // The index of the first entry equal to 1 also picks the place in objectPositions, so both
    // lists must keep the same order: {0, 0, 1} gives 2.
    const auto space = static_cast<std::size_t>(taken - lockers.spaceAvailable.begin());
    const engine::Vector3 grab =
        engine::Camera::main(harness.scene())
            ->worldToScreenPoint(lockers.objectPositions[space]->transform().position());
    const engine::Vector2 center{grab.x, grab.y};
    harness.press(center);
    harness.frames(2);
    std::vector<double> frames;
    int frame = 0;
    for (auto _ : state) {
        // Sweep the finger over the lockers so the highlight ray casts hit spaces.
        const float sweep = std::sin(static_cast<float>(++frame) * 0.05F) * 400.0F;
        // The finger swings up to 400 pixels either side of the grab point. A full swing takes
        // about 126 frames (2 pi / 0.05), a little over two seconds at 60 frames a second.
        harness.moveTo({center.x + sweep, center.y});
        const auto begin = std::chrono::steady_clock::now();
        engine::FrameLoop::advance(harness.scene(), 1.0F / 60.0F);
        frames.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
    }
    // Checked after the loop because a level that ended or lost its objects would have given cheap
    // frames, and those figures must not pass as a held drag.
    if (lockers.objects().empty() || !lockers.havingSomeFun) {
        state.SkipWithError("no object held in play");
    }
    bench::reportPercentiles(state, frames);
}
BENCHMARK(BM_OrganizeFrame)->Unit(benchmark::kMicrosecond);

} // namespace
