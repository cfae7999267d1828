/*
 * Builds a tracking address from a format with {0} and {1} placeholders and refuses one that does
 * not hold up. The path is substitute, then trimming, then check, and the first failure ends it. A
 * Result carries either an address or an error text, and an empty error means success.
 */
#include "game/services/TrackingAddress.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

TrackingAddress::Result refused(std::string error) {
    return {{}, std::move(error)};
}

std::string_view trimmed(std::string_view text) {
    const auto notSpace = [](char c) { return !std::isspace(static_cast<unsigned char>(c)); };
    const auto first = std::find_if(text.begin(), text.end(), notSpace);
    // For text that is all white space, first is the end and last the beginning, so the comparison
    // below gives an empty view and first is not dereferenced. The view points into the caller's
    // text and must not outlive it.
    const auto last = std::find_if(text.rbegin(), text.rend(), notSpace).base();
    return first < last ? std::string_view(&*first, static_cast<std::size_t>(last - first))
                        : std::string_view();
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    // The size test has to come first, because std::equal reads as many characters from text as
    // prefix has.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// The values go into an address, so everything but the unreserved characters is percent-encoded:
// a caption with spaces stays one address, and a value can never add a scheme or a query of its own.
std::string encoded(std::string_view value) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : value) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            // High half of the byte first, then the low half: a space, 0x20, becomes %20.
            // Multi-byte characters are encoded byte by byte.
            out += hex[u >> 4U];
            out += hex[u & 0x0FU];
        }
    }
    return out;
}

} // namespace

std::string TrackingAddress::label(std::string_view color, std::string_view caption,
                                   std::string_view videoName) {
    std::string out;
    out.append(color).append("-").append(caption).append("-").append(videoName);
    return out;
}

TrackingAddress::Result TrackingAddress::substitute(std::string_view format, std::string_view applicationId,
                                                    std::string_view label) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // A doubled brace stands for one literal brace and is tested before placeholders, so
        // "{{0}}" yields the text {0}.
        const bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            ++i;
        } else if (c == '}') {
            return refused("tracking format has an unmatched '}'");
        } else if (c != '{') {
            out += c;
        } else if (i + 2 < format.size() && (format[i + 1] == '0' || format[i + 1] == '1') &&
                   format[i + 2] == '}') {
            out.append(encoded(format[i + 1] == '0' ? applicationId : label));
            // Steps over the digit and the closing brace; the loop's own increment passes the
            // opening one.
            i += 2;
        } else {
            return refused("tracking format has a placeholder other than {0} or {1}");
        }
        // Checked as the text grows, so an overlong format stops early. A length of exactly
        // maximumLength is accepted, and spaces trimmed later still count.
        if (out.size() > maximumLength) {
            return refused("tracking address longer than " + std::to_string(maximumLength) + " characters");
        }
    }
    return {std::move(out), {}};
}

std::string TrackingAddress::check(std::string_view address) {
    const bool web = startsWithNoCase(address, "https://") || startsWithNoCase(address, "http://");
    if (!web) {
        return "tracking address is not an http or https address";
    }
    const bool printable = std::all_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so non-ASCII text in the format is not refused here.
        return u > 0x20 && u != 0x7F;
    });
    if (!printable) {
        return "tracking address contains spaces or control characters";
    }
    const std::size_t host = address.find("://") + 3;
    if (host >= address.size() || address[host] == '/') {
        return "tracking address has no host";
    }
    return {};
}

TrackingAddress::Result TrackingAddress::build(std::string_view format, std::string_view applicationId,
                                               std::string_view label) {
    Result formatted = substitute(format, applicationId, label);
    if (!formatted.error.empty()) {
        return formatted;
    }
    // Trimming removes only white space from the format itself, since spaces in the inserted
    // values are already %20.
    std::string address(trimmed(formatted.address));
    std::string error = check(address);
    if (!error.empty()) {
        return refused(std::move(error));
    }
    return {std::move(address), {}};
}

} // namespace game
