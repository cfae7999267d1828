#include "engine/services/EventSink.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The writer appends to /dev/null through a link, so the benchmark measures posting, not a disk
// filling up.
class NullEventFolder {
public:
    NullEventFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "recess-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
        std::filesystem::create_symlink("/dev/null", path_ / engine::EventSink::fileName);
    }
    ~NullEventFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Cost of one post on the calling thread: what a frame pays to send an analytics event.
void BM_EventSinkPost(benchmark::State& state) {
    NullEventFolder folder;
    engine::EventSink sink(folder.path(), engine::steadyServiceClock(), 1 << 20);
    const nlohmann::json fields = {{"level", 9}};
    std::size_t posted = 0;
    for (auto _ : state) {
        sink.post(engine::EventService::Progression, "start", "level_09", fields);
        if (++posted % 4096 == 0) {
            state.PauseTiming();
            sink.flush(); // keeps the queue below its bound, so every post is a real one
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_EventSinkPost);

} // namespace
