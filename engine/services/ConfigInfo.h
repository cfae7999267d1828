#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class LastFetchStatus {
    Success = 0,
    Failure = 1,
    Pending = 2, // a fetch is under way
    None = 3,    // no fetch yet in this run
};

enum class FetchFailureReason {
    Invalid = 0, // no failure recorded
    Throttled = 1,
    Error = 2,
};

// The remote configuration's status record. Times are seconds on the service's clock.
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::None;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::string failureDetail;              // why the last fetch failed; empty otherwise
    std::optional<double> fetchTime;        // of the last successful fetch
    std::optional<double> throttledEndTime; // set by a throttled fetch: when fetching is allowed again
};

std::string_view toString(LastFetchStatus status);
std::string_view toString(FetchFailureReason reason);
std::string toString(const ConfigInfo& info);

} // namespace engine
