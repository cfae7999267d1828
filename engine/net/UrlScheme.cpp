#include "engine/net/UrlScheme.h"

#include <algorithm>
#include <cctype>
#include <string>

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

} // namespace engine
