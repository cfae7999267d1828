// The inactive sort-it, draw-around and exam mini-games: the sort-it solver on the largest level, and
// the per-frame cost of each in play (game logic, ray casts, painting, headless).
#include "engine/core/Scene.h"
#include "engine/time/FrameLoop.h"
#include "game/flow/MiniGameId.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/inactive/drawaround/DrawAroundManager.h"
#include "game/minigames/inactive/exam/ExamManager.h"
#include "game/minigames/inactive/sortit/SortItBot.h"
#include "game/minigames/inactive/sortit/SortItManager.h"
#include "game/minigames/inactive/sortit/SortItSolver.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <vector>

namespace {

// Reaches a level of `id`, started with the finger held at `finger`.
void startHolding(testing_support::GameHarness& harness, int id, engine::Vector2 finger) {
    auto& loop = game::MiniGamesManager::Instance();
    loop.playOnly(id);
    harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0);
    harness.seconds(1.0);
    harness.tap(harness.screenCenter());
    harness.press(finger);
}

// Times frames one by one; `again` restarts the level when it is over. Reports median and 99th percentile.
void timeFrames(benchmark::State& state, testing_support::GameHarness& harness,
                const std::function<void()>& again) {
    std::vector<double> frames;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        engine::FrameLoop::advance(harness.scene(), 1.0F / 60.0F);
        frames.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
        state.PauseTiming();
        again();
        state.ResumeTiming();
    }
    std::sort(frames.begin(), frames.end());
    const auto at = [&frames](double q) {
        return frames[static_cast<std::size_t>(q * static_cast<double>(frames.size() - 1))];
    };
    state.counters["p50_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
}

void BM_SortItSolveLevelTen(benchmark::State& state) {
    testing_support::GameHarness harness;
    auto& loop = game::MiniGamesManager::Instance();
    auto& sortIt = game::SortItManager::Instance();
    loop.playOnly(game::SortIt);
    harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0);
    sortIt.level = 10; // five colours in eight tubes
    for (auto _ : state) {
        state.PauseTiming();
        sortIt.prepareMiniGame();
        harness.frame(); // the last level's balls go
        const auto tubes = game::SortItBot::readTubes();
        state.ResumeTiming();
        benchmark::DoNotOptimize(game::SortItSolver(tubes, sortIt.numberOfTubesToFill).solve());
    }
}

void BM_DrawAroundPaintingFrame(benchmark::State& state) {
    testing_support::GameHarness harness;
    auto& draw = game::DrawAroundManager::Instance();
    startHolding(harness, game::DrawAround, harness.screenCenter());
    timeFrames(state, harness, [&] {
        if (!draw.playing) {
            game::MiniGamesManager::Instance().prepareMiniGame();
            game::MiniGamesManager::Instance().startMiniGame();
        }
    });
}

void BM_ExamCopyingFrame(benchmark::State& state) {
    testing_support::GameHarness harness;
    auto& exam = game::ExamManager::Instance();
    exam.levelExam = 25; // three teachers
    startHolding(harness, game::Exam, harness.screenCenter());
    timeFrames(state, harness, [&] {
        if (!exam.takingExam) {
            game::MiniGamesManager::Instance().prepareMiniGame();
            game::MiniGamesManager::Instance().startMiniGame();
        }
    });
}

} // namespace

BENCHMARK(BM_SortItSolveLevelTen)->Unit(benchmark::kMicrosecond)->Iterations(50);
BENCHMARK(BM_DrawAroundPaintingFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_ExamCopyingFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);
