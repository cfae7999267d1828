#pragma once

#include "game/services/AttributionTokens.h"

#include <filesystem>
#include <string>

namespace game {

// What the settings file configures: the identifiers and addresses of the outside services and the
// behaviour of their local stand-ins. Every value is checked when read; a malformed one is reported
// in one log line and left unused.
struct GameSettings {
    AttributionTokens tokens;
    std::string adSdkKey;
    std::string rewardedAdUnitId;
    std::string remoteConfigUrl;
    std::string privacyPolicyUrl;
    std::string storeUrl;
    // The cross-promotion document; fetched over https only.
    std::string crossPromoUrl;
    // Certificate authorities (a PEM file) trusted for the game's https downloads instead of the
    // system's; empty: the system's. Peers are verified either way.
    std::string trustedCaFile;
    // The running game's application identifier, as the publisher's documents name it.
    std::string applicationIdentifier = "com.recess.game";
    double remoteMinimumFetchIntervalSeconds = 3600.0;
    double adLoadLatencySeconds = 1.0;
    double adFillRate = 1.0;
    std::string adConsentState = "unknown"; // unknown, applies, does_not_apply
    // The developer frame counter. Not read from the file: the app sets it from --fps.
    bool showFps = false;
    // Where the services keep their files between runs. Not read from the file: the app or a test sets
    // it; when empty, the folder of the settings store is used (none for a store kept in memory).
    std::filesystem::path dataFolder;
    // The shipped promotion clips. Not read from the file: the app sets it from its asset folder.
    std::filesystem::path crossVideoFolder;

    // Reads the file; a missing or unreadable file gives the built-in defaults with a log line.
    static GameSettings load(const std::filesystem::path& file);
    static GameSettings fromJson(const std::string& text);
};

} // namespace game
