// The remote-config document: what the configured address serves and what the data folder keeps.
#include "engine/log/Log.h"
#include "engine/services/ConfigDocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::ConfigDocument document = engine::ConfigDocument::parse(text);
    if (!document.error.empty()) {
        return 0;
    }
    // The kept copy must read back as the values that were activated.
    const engine::ConfigDocument kept =
        engine::ConfigDocument::fromJson(engine::ConfigDocument::toJson(document.values));
    if (!kept.error.empty() || kept.values != document.values) {
        std::abort();
    }
    return 0;
}
