/*
 * Reads the settings JSON into a GameSettings, leaving a default or an empty string where a value
 * is unusable. load fetches the text and fromJson parses it, passing most members through a reader
 * that checks type and form and logs what it rejects. Those log lines name the member but do not
 * print its value.
 */
#include "game/services/GameSettings.h"

#include "engine/log/Log.h"

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>
#include <vector>

namespace game {

bool AttributionTokens::wellFormed(const std::string& token) {
    if (token.size() != 6) {
        return false;
    }
    for (const char c : token) {
        // The casts are needed because passing a negative char to these functions is undefined,
        // and bytes above 127 are negative where char is signed.
        if (!(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)))) {
            return false;
        }
    }
    return true;
}

namespace {

using Json = nlohmann::json;

// A missing member and one of the wrong type both come back empty after a log line, so callers
// treat empty as unset. A string that is empty in the file comes back the same way, but without a
// log line.
std::string readString(const Json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end()) {
        engine::Log::line(std::string("settings: ") + name + " is missing");
        return {};
    }
    if (!it->is_string()) {
        engine::Log::line(std::string("settings: ") + name + " is not a string; left unused");
        return {};
    }
    return it->get<std::string>();
}

// `out` is overwritten in every case, so a rejected token ends up empty instead of keeping its
// earlier value. An empty value skips the format check, which avoids a second log line for a
// missing token.
void readToken(const Json& tokens, const char* name, std::string& out) {
    std::string value = readString(tokens, name);
    if (!value.empty() && !AttributionTokens::wellFormed(value)) {
        engine::Log::line(std::string("settings: attribution token ") + name +
                          " is not 6 lowercase letters or digits; it will not be sent");
        value.clear();
    }
    out = std::move(value);
}

bool isWebAddress(const std::string& address) {
    // rfind limited to position 0 is a prefix test. It is case-sensitive, and what follows the
    // scheme is not examined.
    return address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
}

std::string readAddress(const Json& object, const char* name) {
    std::string value = readString(object, name);
    if (!value.empty() && !isWebAddress(value)) {
        engine::Log::line(std::string("settings: ") + name + " is not an http or https address; left unused");
        value.clear();
    }
    return value;
}

// Both bounds are accepted, and a value outside them gives the fallback instead of being clamped:
// a latency of 700 with a limit of 600 and a default of 1 becomes 1. An absent number is silent.
double readNumber(const Json& object, const char* name, double fallback, double lo, double hi) {
    const auto it = object.find(name);
    if (it == object.end()) {
        return fallback;
    }
    if (!it->is_number() || it->get<double>() < lo || it->get<double>() > hi) {
        engine::Log::line(std::string("settings: ") + name + " is out of range; using the default");
        return fallback;
    }
    return it->get<double>();
}

// Absent is the default; any other text, or a value of another type, is reported.
std::string readConsentState(const Json& object) {
    const auto it = object.find("adConsentState");
    if (it == object.end()) {
        return "unknown";
    }
    if (it->is_string()) {
        const auto& state = it->get_ref<const std::string&>();
        if (state == "unknown" || state == "applies" || state == "does_not_apply") {
            return state;
        }
    }
    engine::Log::line("settings: adConsentState must be unknown, applies or does_not_apply");
    return "unknown";
}

void readTokens(const Json& tokens, AttributionTokens& t) {
    // Pairs each JSON name with the address of its field in `t`. A token added to the struct is
    // read only once it has a row here.
    const std::vector<std::pair<const char*, std::string*>> fields{
        {"levelCompleted", &t.levelCompleted},
        {"level5", &t.level5},
        {"level10", &t.level10},
        {"level25", &t.level25},
        {"level50", &t.level50},
        {"railvexFailed", &t.railvexFailed},
        {"commutersFailed", &t.commutersFailed},
        {"plankFailed", &t.plankFailed},
        {"trainRushFailed", &t.trainRushFailed},
        {"ticketFailed", &t.ticketFailed},
        {"catchFailed", &t.catchFailed},
        {"ropeJumpFailed", &t.ropeJumpFailed},
        {"paperTossFailed", &t.paperTossFailed},
        {"examFailed", &t.examFailed},
        {"rewardedImpression", &t.rewardedImpression},
        {"secondChance", &t.secondChance},
        {"watchAndGet", &t.watchAndGet},
        {"oneTimeOffer", &t.oneTimeOffer},
        {"chest", &t.chest},
        {"skipLevel", &t.skipLevel},
        {"smallChest", &t.smallChest},
        {"jackpot", &t.jackpot},
        {"jackpotOpened", &t.jackpotOpened},
        {"shopOpened", &t.shopOpened},
        {"kidRoomBoughtFirstRoom", &t.kidRoomBoughtFirstRoom},
        {"kidRoomBoughtSecondRoom", &t.kidRoomBoughtSecondRoom},
    };
    for (const auto& [name, out] : fields) {
        readToken(tokens, name, *out);
    }
}

} // namespace

GameSettings GameSettings::fromJson(const std::string& text) {
    GameSettings s;
    const Json doc = Json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::line("settings: the settings file is not a JSON object; using defaults");
        return s;
    }
    // Stands in when the token section is absent or not an object, so readTokens still runs and
    // logs each token as missing.
    const Json empty = Json::object();
    // Indexing a const JSON object with an absent key is undefined, so contains has to be tested
    // first.
    const Json& tokens = doc.contains("attributionTokens") && doc["attributionTokens"].is_object()
                             ? doc["attributionTokens"]
                             : empty;
    readTokens(tokens, s.tokens);
    s.adSdkKey = readString(doc, "adSdkKey");
    s.rewardedAdUnitId = readString(doc, "rewardedAdUnitId");
    s.remoteConfigUrl = readAddress(doc, "remoteConfigUrl");
    s.privacyPolicyUrl = readAddress(doc, "privacyPolicyUrl");
    s.storeUrl = readAddress(doc, "storeUrl");
    s.crossPromoUrl = readAddress(doc, "crossPromoUrl");
    // Optional, so an absent or wrongly typed entry leaves the path empty without a log line.
    if (const auto ca = doc.find("trustedCaFile"); ca != doc.end() && ca->is_string()) {
        s.trustedCaFile = ca->get<std::string>();
    }
    // An empty result must not replace the built-in identifier.
    if (const std::string id = readString(doc, "applicationIdentifier"); !id.empty()) {
        s.applicationIdentifier = id;
    }
    // The field's own initial value is the fallback here and for the other numbers, which keeps
    // the defaults in the struct alone.
    s.remoteMinimumFetchIntervalSeconds =
        readNumber(doc, "remoteMinimumFetchIntervalSeconds", s.remoteMinimumFetchIntervalSeconds, 0, 1e7);
    s.adLoadLatencySeconds = readNumber(doc, "adLoadLatencySeconds", s.adLoadLatencySeconds, 0, 600);
    s.adFillRate = readNumber(doc, "adFillRate", s.adFillRate, 0, 1);
    s.adConsentState = readConsentState(doc);
    return s;
}

GameSettings GameSettings::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        engine::Log::line("settings: cannot read " + file.string() + "; using defaults");
        // Parsing an empty object takes the usual path, so each missing string is logged as well.
        return fromJson("{}");
    }
    std::stringstream text;
    text << in.rdbuf();
    return fromJson(text.str());
}

} // namespace game
