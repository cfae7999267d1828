/*
 * Converts between JSON text and the activated values with their optional fetch time. parse()
 * accepts both the wrapped and the flat form, while write() produces only the wrapped one.
 */
#include "engine/services/ActivatedConfig.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr const char* valuesKey = "values";
constexpr const char* fetchTimeKey = "fetchTime";

std::optional<double> readFetchTime(const nlohmann::json& json) {
    const auto time = json.find(fetchTimeKey);
    if (time == json.end() || !time->is_number()) {
        return std::nullopt;
    }
    return time->get<double>();
}

} // namespace

ActivatedConfig ActivatedConfig::parse(std::string_view text) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check turns into an error.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        ActivatedConfig unreadable;
        unreadable.document.error = "not JSON";
        return unreadable;
    }
    // The type matters as well as the key: {"values": "x"} is read as a flat object.
    const bool wrapped = json.is_object() && json.contains(valuesKey) && json.at(valuesKey).is_object();
    if (!wrapped) {
        return {ConfigDocument::fromJson(json), std::nullopt};
    }
    return {ConfigDocument::fromJson(json.at(valuesKey)), readFetchTime(json)};
}

std::string ActivatedConfig::write(const std::map<std::string, std::string>& values,
                                   std::optional<double> fetchTime) {
    nlohmann::json json = nlohmann::json::object();
    if (fetchTime) {
        json[fetchTimeKey] = *fetchTime;
    }
    json[valuesKey] = ConfigDocument::toJson(values);
    // Invalid UTF-8 is replaced, since the default handler would throw.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace engine
