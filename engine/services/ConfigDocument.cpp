/*
 * Converts between JSON text and a map of string settings, reporting trouble through the error
 * text, with parsed text and ready-made JSON passing the same object checks.
 */
#include "engine/services/ConfigDocument.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

ConfigDocument refused(std::string error) {
    ConfigDocument document;
    document.error = std::move(error);
    return document;
}

} // namespace

ConfigDocument ConfigDocument::parse(std::string_view text) {
    // The false argument turns exceptions off, so malformed text comes back as a discarded value
    // to test for.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return refused("not JSON");
    }
    return fromJson(json);
}

ConfigDocument ConfigDocument::fromJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        return refused("JSON is not an object");
    }
    ConfigDocument document;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            document.values.emplace(key, value.get<std::string>());
        } else {
            document.skippedKeys.push_back(key);
        }
    }
    // {"a":1} is refused here, {"a":1,"b":"x"} passes with a skipped, and {} passes as an empty
    // set.
    if (document.values.empty() && !document.skippedKeys.empty()) {
        document.error = "no entry has a string value";
    }
    return document;
}

nlohmann::json ConfigDocument::toJson(const std::map<std::string, std::string>& values) {
    return nlohmann::json(values);
}

} // namespace engine
