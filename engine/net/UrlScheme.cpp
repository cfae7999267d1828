/*
 * Decides from the text before "://" alone whether an address may be used, and words the refusal
 * when it may not.
 */
#include "engine/net/UrlScheme.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool hasAllowedScheme(std::string_view address, bool httpsOnly) {
    const std::size_t end = address.find("://");
    if (end == std::string_view::npos) {
        return false;
    }
    std::string scheme(address.substr(0, end));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "https" || (scheme == "http" && !httpsOnly);
}

std::string schemeRefusal(std::string_view address, bool httpsOnly) {
    if (hasAllowedScheme(address, httpsOnly)) {
        return {};
    }
    return httpsOnly ? "address scheme not allowed (https only)"
                     : "address scheme not allowed (http or https only)";
}

} // namespace engine
