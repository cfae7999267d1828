// One physics step of 200 spline followers on winding splines of 50 points each.
#include "bench/Percentiles.h"
#include "engine/core/Scene.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"
#include "engine/time/FrameLoop.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

constexpr int splineCount = 20;
constexpr int followersPerSpline = 10;
constexpr int pointsPerSpline = 50;

// The seed only shifts the phase of the height wave. Every track runs from x = 0 to x = 49 with
// the same sideways swing, so the tracks differ in shape but hardly in cost.
std::vector<engine::Vector3> windingPoints(int seed) {
    std::vector<engine::Vector3> points;
    for (int k = 0; k < pointsPerSpline; ++k) {
        const float t = static_cast<float>(k);
        points.push_back(
            {t, 0.5F * std::sin(0.7F * t + static_cast<float>(seed)), 3.0F * std::cos(0.45F * t)});
    }
    return points;
}

void BM_SplineFollowersStep(benchmark::State& state) {
    engine::Scene scene;
    for (int s = 0; s < splineCount; ++s) {
        auto& spline = scene.createObject("track").addComponent<engine::Spline>(windingPoints(s));
        spline.addMarker("halfway", 0.5F * spline.length());
        spline.junction().addFollowUp(spline); // a loop, so the followers never run out of track
        for (int f = 0; f < followersPerSpline; ++f) {
            auto& follower = scene.createObject("car").addComponent<engine::SplineFollower>();
            // Spreads the followers evenly by distance along the track: with ten of them, number 3
            // starts at 0.3 of the length.
            follower.setSpline(spline, static_cast<float>(f) * spline.length() / followersPerSpline);
            follower.setSpeed(5.0F);
            follower.setFaceAlongPath(true);
            // The empty handler gives each marker crossing a callback to call while adding no work
            // of its own.
            follower.setOnMarker([](engine::SplineFollower&, const engine::SplineMarker&) {});
        }
    }
    engine::FrameLoop::advance(scene, 0.0F); // brings the followers to life without a step
    const float step = scene.clock().fixedDeltaTime();
    std::vector<double> steps;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        // Runs the physics step directly, so the frame work around it stays out of the timing.
        scene.runFixedStep(step);
        steps.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
    }
    bench::reportPercentiles(state, steps);
    // Each iteration moves 20 * 10 = 200 followers, so the reported item rate is follower steps
    // per second.
    state.SetItemsProcessed(state.iterations() * splineCount * followersPerSpline);
}
BENCHMARK(BM_SplineFollowersStep)->Unit(benchmark::kMicrosecond);

} // namespace
