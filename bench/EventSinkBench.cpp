#include "engine/services/EventSink.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

// What a frame pays to send its events (one, or the burst at a level's end). Each line goes to a real
// file at once, rotations included, so this is the whole price of keeping events through a kill.
void BM_EventSinkFrame(benchmark::State& state) {
    engine::test::TempFolder folder;
    engine::EventSink sink(folder.path());
    const nlohmann::json fields = {{"level", 9}, {"coins", 120}};
    for (auto _ : state) {
        for (std::int64_t i = 0; i < state.range(0); ++i) {
            sink.post(engine::EventService::Progression, "complete", "level_09", fields);
        }
    }
}
BENCHMARK(BM_EventSinkFrame)->Arg(1)->Arg(8);

} // namespace
