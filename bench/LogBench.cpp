#include "engine/log/Log.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// A line the file already holds is only counted: the bot's most frequent line must cost next to nothing.
void BM_LogRepeatedLine(benchmark::State& state) {
    engine::test::TempFolder folder;
    engine::Log::setQuiet(true);
    engine::Log::setFile(folder.path() / "recess.log");
    for (auto _ : state) {
        engine::Log::line("HapticFeedback is not support on this platform");
    }
    engine::Log::setFile({});
    engine::Log::setQuiet(false);
}
BENCHMARK(BM_LogRepeatedLine);

} // namespace
