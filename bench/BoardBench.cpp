// Per-frame cost of a board-cleaning level at its busiest (game logic and physics, headless): the
// rinse phase with the whole board under foam, the finger scrubbing and painting.
#include "bench/Percentiles.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/FrameLoop.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/board/BoardManager.h"
#include "game/minigames/board/SpongeController.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

constexpr float frame = 1.0F / 60.0F;

// The finger's place for the sponge to sit on the board's own point (u, v from -1 to 1).
engine::Vector2 fingerFor(float u, float v) {
    auto& board = game::BoardManager::Instance();
    const engine::Vector3 at = board.board->transform().transformPoint({u * 5.0F, 0.0F, v * 5.0F});
    const engine::Vector3 screen = board.camera->worldToScreenPoint(at);
    const engine::Vector3 offset = game::SpongeController::Instance().offset;
    return {screen.x - offset.x, screen.y - offset.y};
}

// A finger going round the board in a slow loop, one point per frame.
engine::Vector2 loopPoint(int frameIndex) {
    const float a = static_cast<float>(frameIndex) * 0.05F;
    return fingerFor(0.8F * std::cos(a), 0.7F * std::sin(a * 0.7F));
}

double microsecondsOfOneFrame(engine::Scene& scene) {
    const auto begin = std::chrono::steady_clock::now();
    engine::FrameLoop::advance(scene, frame);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
}

// Scrubs a fresh level up to its rinse phase, finger held down; returns the cost of the frame that
// covers the board in foam.
double reachTheRinse(testing_support::GameHarness& harness, int& frameIndex) {
    auto& board = game::BoardManager::Instance();
    game::MiniGamesManager::Instance().prepareMiniGame();
    game::MiniGamesManager::Instance().startMiniGame();
    harness.press(loopPoint(frameIndex));
    double last = 0.0;
    while (!board.cleaning) {
        harness.scene().input().movePointer(
            fingerFor(std::sin(static_cast<float>(frameIndex) * 0.09F) * 1.05F,
                      1.0F - 2.0F * std::fmod(static_cast<float>(frameIndex) * 0.004F, 1.0F)));
        last = microsecondsOfOneFrame(harness.scene());
        ++frameIndex;
    }
    return last;
}

void BM_BoardFrame(benchmark::State& state) {
    testing_support::GameHarness harness;
    harness.store().SetInt("currentMiniGame", 1);
    auto& loop = game::MiniGamesManager::Instance();
    loop.playOnly(game::Board);
    harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0);
    harness.seconds(1.0);
    auto& board = game::BoardManager::Instance();
    int frameIndex = 0;
    double foamAllOver = reachTheRinse(harness, frameIndex);
    std::vector<double> frames;
    int bubblesAtRinse = board.currentBubbles;
    for (auto _ : state) {
        harness.scene().input().movePointer(loopPoint(frameIndex++));
        frames.push_back(microsecondsOfOneFrame(harness.scene()));
        if (!board.playing) {
            state.PauseTiming();
            harness.release();
            foamAllOver = std::max(foamAllOver, reachTheRinse(harness, frameIndex));
            bubblesAtRinse = std::max(bubblesAtRinse, board.currentBubbles);
            state.ResumeTiming();
        }
    }
    bench::reportPercentiles(state, frames);
    state.counters["bubbles"] = bubblesAtRinse;
    state.counters["foam_all_over_us"] = foamAllOver; // the one frame that makes 20 bursts at once
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond);

} // namespace
