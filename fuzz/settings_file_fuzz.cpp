// The settings file: identifiers, addresses and the stand-ins' behaviour, all checked when read.
#include "engine/log/Log.h"
#include "game/services/GameSettings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool isWebAddressOrEmpty(const std::string& address) {
    return address.empty() || address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const game::GameSettings s =
        game::GameSettings::fromJson(std::string(reinterpret_cast<const char*>(data), size));
    // Whatever the file says, what is used is within the checked ranges.
    const bool sound =
        isWebAddressOrEmpty(s.remoteConfigUrl) && isWebAddressOrEmpty(s.privacyPolicyUrl) &&
        isWebAddressOrEmpty(s.storeUrl) && s.remoteMinimumFetchIntervalSeconds >= 0 &&
        s.adLoadLatencySeconds >= 0 && s.adLoadLatencySeconds <= 600 && s.adFillRate >= 0 &&
        s.adFillRate <= 1 &&
        (s.adConsentState == "unknown" || s.adConsentState == "applies" ||
         s.adConsentState == "does_not_apply") &&
        (s.tokens.levelCompleted.empty() || game::AttributionTokens::wellFormed(s.tokens.levelCompleted));
    if (!sound) {
        std::abort();
    }
    return 0;
}
