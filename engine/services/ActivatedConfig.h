#pragma once

#include "engine/services/ConfigDocument.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What the remote configuration keeps in the data folder between runs: the activated values and the
// wall-clock time of the fetch they came from, so the next run's fetch is throttled as this run's is.
//
// Text form: {"fetchTime": seconds, "values": {key: string, ...}}. A flat object of string values, as
// earlier builds wrote, reads as values without a fetch time.
struct ActivatedConfig {
    ConfigDocument document;
    std::optional<double> fetchTime; // none when absent or not a number

    static ActivatedConfig parse(std::string_view text);
    static std::string write(const std::map<std::string, std::string>& values,
                             std::optional<double> fetchTime);
};

} // namespace engine
