/*
 * Times integer writes and reads of an engine::SettingsStore opened on a temporary folder. Each
 * benchmark creates its own TempStore and takes its keys from registryLikeKeys, so runs share no
 * stored data. The read benchmarks fill the store before their timed loop, which leaves only
 * lookups in the measure. BM_SetIntWorstOfMany also clocks each write separately and sorts the
 * durations, because an average would hide the rare slow write.
 */
#include "engine/store/SettingsStore.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A store file in a fresh temporary folder, removed afterwards.
class TempStore {
public:
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "recess-bench-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs the writable buffer of a
        // non-const string.
        if (mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
        }
        store_ = engine::SettingsStore::open(folder_);
    }
    ~TempStore() {
        // The store goes before its folder, so that its files are no longer in use when they are
        // deleted.
        store_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    engine::SettingsStore& store() { return *store_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::SettingsStore> store_;
};

// About as many keys as a player's store holds after a while.
std::vector<std::string> registryLikeKeys() {
    std::vector<std::string> keys = {
        "currentLevel", "currentMiniGame", "totalMiniGames", "coins0", "vibration",
        "keys",         "lastDay",         "lastYear",       "keysOn", "skipLevel"};
    // Ten fixed names plus three per round pass 200 after 64 rounds (10 + 3 * 64 = 202), and the
    // resize drops the last two. Because newOrder repeats every 20 rounds, the 200 entries hold
    // 156 distinct names.
    for (int i = 0; keys.size() < 200; ++i) {
        keys.push_back("newOrder" + std::to_string(i % 20));
        keys.push_back("kidStuff" + std::to_string(i) + "room2");
        keys.push_back("shopObjectType" + std::to_string(i % 4) + "objectInUseWhichSpot" + std::to_string(i));
    }
    keys.resize(200);
    return keys;
}

void BM_SetIntOnFile(benchmark::State& state) {
    TempStore temp;
    const auto keys = registryLikeKeys();
    int value = 0;
    for (auto _ : state) {
        // The value keeps growing, so a key that comes round again gets a new number: keys[0]
        // receives 0, then 200, then 400.
        temp.store().SetInt(keys[static_cast<std::size_t>(value) % keys.size()], value);
        ++value;
    }
}
BENCHMARK(BM_SetIntOnFile)->Unit(benchmark::kMicrosecond);

// The slowest single write over enough writes to cross several WAL checkpoints: one frame is 16 ms.
void BM_SetIntWorstOfMany(benchmark::State& state) {
    const auto keys = registryLikeKeys();
    constexpr int writes = 5000;
    std::vector<double> micros(writes);
    for (auto _ : state) {
        // Opening and deleting the store count towards the benchmark's total time, but not towards
        // the per-write counters.
        TempStore temp;
        for (int i = 0; i < writes; ++i) {
            const auto start = std::chrono::steady_clock::now();
            temp.store().SetInt(keys[static_cast<std::size_t>(i) % keys.size()], i);
            micros[static_cast<std::size_t>(i)] =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[writes / 2];
    // Multiplying before dividing keeps the integer index right: 5000 * 99 / 100 is 4950.
    state.counters["p99_us"] = micros[writes * 99 / 100];
    state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_SetIntWorstOfMany)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GetIntOf200Keys(benchmark::State& state) {
    TempStore temp;
    const auto keys = registryLikeKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        temp.store().SetInt(keys[i], static_cast<int>(i));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(temp.store().GetInt(keys[next], -1));
        next = next + 1 == keys.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_GetIntOf200Keys);

void BM_GetIntOfMissingKey(benchmark::State& state) {
    TempStore temp;
    for (const auto& key : registryLikeKeys()) {
        temp.store().SetInt(key, 1);
    }
    for (auto _ : state) {
        // This name is never stored, though it shares a prefix with the stored newOrder12.
        benchmark::DoNotOptimize(temp.store().GetInt("newOrder12room7", 12));
    }
}
BENCHMARK(BM_GetIntOfMissingKey);

} // namespace
