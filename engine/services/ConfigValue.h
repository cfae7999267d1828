#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Where a configuration value came from.
enum class ValueSource {
    Static,  // neither a default nor an activated remote value: the empty value
    Default, // from setDefaultsAsync
    Remote,  // from an activated fetch
};

std::string_view toString(ValueSource source);

// One configuration value, held as text and read in the form the caller wants.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source);

    const std::string& asString() const { return text_; }
    // A decimal integer, white space around it allowed; 0 when the text is not one.
    std::int64_t asLong() const;
    // A decimal number, white space around it allowed; 0 when the text is not one.
    double asDouble() const;
    // True for 1, true, t, yes, y, on (any case); false for everything else.
    bool asBool() const;
    ValueSource source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

} // namespace engine
