#pragma once

#include <string>
#include <string_view>

namespace engine {

// Whether an address may be requested or opened: https always, http unless `httpsOnly`. Any other
// scheme (file, javascript, data, an app's own) is refused, since addresses come from downloaded documents.
bool hasAllowedScheme(std::string_view address, bool httpsOnly);
// Why a request to `address` is refused for its scheme; empty when it may go.
std::string schemeRefusal(std::string_view address, bool httpsOnly);

} // namespace engine
