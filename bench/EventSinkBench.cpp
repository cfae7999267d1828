#include "engine/services/EventSink.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class TempEventFolder {
public:
    TempEventFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "recess-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
    }
    ~TempEventFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Cost of one post on the calling thread: what a frame pays to send an analytics event. The line is
// written to a real file at once, rotations included, so this is the whole price of keeping events
// through a kill.
void BM_EventSinkPost(benchmark::State& state) {
    TempEventFolder folder;
    engine::EventSink sink(folder.path());
    const nlohmann::json fields = {{"level", 9}, {"coins", 120}};
    for (auto _ : state) {
        sink.post(engine::EventService::Progression, "complete", "level_09", fields);
    }
}
BENCHMARK(BM_EventSinkPost);

} // namespace
