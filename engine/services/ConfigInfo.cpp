/*
 * Renders the fetch status record and its enumerations as short lower-case text, the record's line
 * being built from the enumeration names.
 */
#include "engine/services/ConfigInfo.h"

namespace engine {
namespace {

std::string timeText(const std::optional<double>& time) {
    // to_string prints six decimals, so 12.5 reads 12.500000.
    return time ? std::to_string(*time) : "none";
}

} // namespace

std::string_view toString(LastFetchStatus status) {
    switch (status) {
    case LastFetchStatus::Success:
        return "success";
    case LastFetchStatus::Failure:
        return "failure";
    case LastFetchStatus::Pending:
        return "pending";
    case LastFetchStatus::None:
        return "none";
    }
    // Reached by a number cast to the enumeration that matches no enumerator.
    return "unknown";
}

std::string_view toString(FetchFailureReason reason) {
    switch (reason) {
    case FetchFailureReason::Invalid:
        return "invalid";
    case FetchFailureReason::Throttled:
        return "throttled";
    case FetchFailureReason::Error:
        return "error";
    }
    return "unknown";
}

std::string toString(const ConfigInfo& info) {
    std::string text = "last fetch " + std::string(toString(info.lastFetchStatus));
    // The reason is shown for failures alone: an Error with detail "timeout" gives "last fetch
    // failure (error: timeout)", and without detail "(error)".
    if (info.lastFetchStatus == LastFetchStatus::Failure) {
        text += " (" + std::string(toString(info.lastFetchFailureReason));
        text += info.failureDetail.empty() ? ")" : ": " + info.failureDetail + ")";
    }
    text += ", fetch time " + timeText(info.fetchTime);
    text += ", throttled until " + timeText(info.throttledEndTime);
    return text;
}

} // namespace engine
