/*
 * Times the two coin formatters over one shared list of 63 amounts, from 1 up to about 7.77e20.
 * The list is built before the timed loop and each pass formats all of it, so the item rate counts
 * formatted amounts, not passes.
 */
#include "game/flow/CoinFormat.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

// One amount in every band, a few digits each, like the counters show while counting.
std::vector<float> spreadOfAmounts() {
    std::vector<float> amounts;
    for (int exponent = 0; exponent <= 20; ++exponent) {
        const float base = std::pow(10.0F, static_cast<float>(exponent));
        amounts.push_back(base);
        amounts.push_back(base * 1.2345678F);
        // At exponent 3 the three entries are 1000, about 1234.57 and 7770, so each power of ten
        // gives a round amount and two uneven ones.
        amounts.push_back(base * 7.77F);
    }
    return amounts;
}

void BM_displayCoins(benchmark::State& state) {
    const std::vector<float> amounts = spreadOfAmounts();
    for (auto _ : state) {
        for (float amount : amounts)
            benchmark::DoNotOptimize(game::CoinFormat::displayCoins(amount));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(amounts.size()));
}
BENCHMARK(BM_displayCoins);

void BM_displayCoinsBig(benchmark::State& state) {
    const std::vector<float> amounts = spreadOfAmounts();
    for (auto _ : state) {
        for (float amount : amounts)
            benchmark::DoNotOptimize(game::CoinFormat::displayCoinsBig(amount));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(amounts.size()));
}
BENCHMARK(BM_displayCoinsBig);

} // namespace
