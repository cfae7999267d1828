#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The text form of a set of configuration values: a JSON object whose values are strings, as the
// remote address serves it (the data folder keeps it inside an ActivatedConfig).
struct ConfigDocument {
    std::map<std::string, std::string> values;
    std::vector<std::string> skippedKeys; // entries whose value was not a string
    std::string error;                    // empty when the document is usable

    // An object with entries of which none is a string is refused; an empty object is a valid,
    // empty set of values.
    static ConfigDocument parse(std::string_view text);
    static ConfigDocument fromJson(const nlohmann::json& json);
    static nlohmann::json toJson(const std::map<std::string, std::string>& values);
};

} // namespace engine
