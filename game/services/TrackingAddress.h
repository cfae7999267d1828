#pragma once

#include <string>
#include <string_view>

namespace game {

// The address a tap on the promotion opens: the document's format string with "{0}" replaced by the
// running game's identifier and "{1}" by the tracking label (both percent-encoded), trimmed, and accepted
// only as an http or https address. The format is read here character by character and never reaches printf,
// so "%n" or
// "%s" are plain text.
class TrackingAddress {
public:
    static constexpr std::size_t maximumLength = 2048;

    struct Result {
        std::string address; // empty unless accepted
        std::string error;   // one line, empty when accepted
    };

    // Placeholders are "{0}" and "{1}"; "{{" and "}}" are literal braces. Anything else with a brace
    // ("{2}", "{01}", "{0", a lone "}") is malformed.
    static Result build(std::string_view format, std::string_view applicationId, std::string_view label);

    // The label: colour code, caption and video name joined by "-".
    static std::string label(std::string_view color, std::string_view caption, std::string_view videoName);

private:
    static Result substitute(std::string_view format, std::string_view applicationId, std::string_view label);
    static std::string check(std::string_view address);
};

} // namespace game
