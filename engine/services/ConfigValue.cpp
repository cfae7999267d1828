/*
 * Reads a setting's text as a number or a truth value on demand, without storing the converted
 * form. Both number readers share one parser that takes the whole trimmed text or yields zero, and
 * the truth test compares the trimmed text with a fixed word list. Nothing here throws on bad
 * text, so a caller cannot tell "0" from a malformed number.
 */
#include "engine/services/ConfigValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace engine {
namespace {

bool isSpace(char c) {
    // isspace is undefined for negative values, which a plain char can hold for bytes above 127.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// from_chars takes no leading '+', which remote values may well carry.
std::string_view withoutPlus(std::string_view text) {
    // "+5" becomes "5", while "+-5" and a lone "+" stay whole and so fail to parse.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    return text;
}

template <typename Number> Number parseNumber(std::string_view text) {
    const std::string_view digits = withoutPlus(trimmed(text));
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto [last, error] = std::from_chars(digits.data(), end, value);
    // The number must fill the text: "12abc" stops early and an out-of-range value sets error, so
    // both give zero, as does "12.5" read as an integer.
    if (error != std::errc() || last != end || digits.empty()) {
        return Number{};
    }
    return value;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Passing both ends makes unequal lengths differ, so "tru" matches neither "t" nor "true".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::string_view toString(ValueSource source) {
    switch (source) {
    case ValueSource::Static:
        return "static";
    case ValueSource::Default:
        return "default";
    case ValueSource::Remote:
        return "remote";
    }
    return "unknown";
}

ConfigValue::ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

std::int64_t ConfigValue::asLong() const {
    return parseNumber<std::int64_t>(text_);
}

double ConfigValue::asDouble() const {
    return parseNumber<double>(text_);
}

bool ConfigValue::asBool() const {
    static constexpr std::array<std::string_view, 6> truthy{"1", "true", "t", "yes", "y", "on"};
    const std::string_view text = trimmed(text_);
    return std::any_of(truthy.begin(), truthy.end(),
                       [&](std::string_view word) { return equalsIgnoringCase(text, word); });
}

} // namespace engine
