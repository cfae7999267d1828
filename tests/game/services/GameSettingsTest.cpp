/*
 * Checks how settings JSON becomes game settings, and what an empty attribution token means when
 * an event falls due. The first two tests use load and fromJson alone and read the log to see
 * whether a value was refused. The last needs a running harness, because the token is read from
 * the shared GameConfig when the event is logged.
 */
#include "game/services/GameSettings.h"

#include "engine/services/ServiceHost.h"
#include "game/services/GameConfig.h"
#include "game/services/QuilloAnalytics.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using game::GameSettings;

TEST(GameSettings, ShippedFileHasAWellFormedTokenForEveryTrigger) {
    engine::test::LogCapture log;
    const GameSettings s = GameSettings::load(RECESS_SOURCE_DIR "/config/settings.json");
    EXPECT_EQ(log.count("settings:"), 0);
    for (const std::string* token : {&s.tokens.levelCompleted, &s.tokens.level5, &s.tokens.railvexFailed,
                                     &s.tokens.shopOpened, &s.tokens.jackpotOpened}) {
        EXPECT_TRUE(game::AttributionTokens::wellFormed(*token)) << *token;
    }
}

TEST(GameSettings, MalformedValuesAreReportedAndLeftUnused) {
    struct Case {
        const char* json;
        const char* logged;
    };
    // The token rows break one property at a time: capitals, five characters, seven characters,
    // and a space inside a text of the right length six. The storeUrl row needs the j delimiter,
    // because its text contains a bracket followed by a quote, which would end a plain raw string.
    const Case cases[] = {
        {R"({"attributionTokens": {"level5": "ABC123"}})", "attribution token level5"},
        {R"({"attributionTokens": {"level5": "abc12"}})", "attribution token level5"},
        {R"({"attributionTokens": {"level5": "abc1234"}})", "attribution token level5"},
        {R"({"attributionTokens": {"level5": "ab c12"}})", "attribution token level5"},
        {R"j({"storeUrl": "javascript:alert(1)"})j", "storeUrl is not an http or https address"},
        {R"({"adFillRate": 3})", "adFillRate is out of range"},
        {R"({"adConsentState": "maybe"})", "adConsentState must be"},
        {R"({"adConsentState": 1})", "adConsentState must be"},
        {R"({"adConsentState": null})", "adConsentState must be"},
        {R"(not json)", "not a JSON object"},
    };
    for (const Case& c : cases) {
        engine::test::LogCapture log;
        const GameSettings s = GameSettings::fromJson(c.json);
        EXPECT_EQ(log.count(c.logged), 1) << c.json;
        // All the fields are compared for every row, so a refused value must end at its default
        // without disturbing the others.
        EXPECT_TRUE(s.tokens.level5.empty()) << c.json;
        EXPECT_TRUE(s.storeUrl.empty()) << c.json;
        EXPECT_EQ(s.adFillRate, 1.0) << c.json;
        EXPECT_EQ(s.adConsentState, "unknown") << c.json;
    }
}

TEST(GameSettings, ARejectedTokenIsSentAsNothing) {
    testing_support::GameHarness harness;
    int attributions = 0;
    harness.scene().system<engine::ServiceHost>().setEventObserver(
        [&](engine::EventService service, std::string_view, std::string_view, const nlohmann::json&) {
            attributions += service == engine::EventService::Attribution ? 1 : 0;
        });
    // The same call is made twice and only the token differs. The second half shows that the zero
    // comes from the empty token and not from an observer that hears nothing.
    game::GameConfig::Instance().settings.tokens.levelCompleted.clear();
    game::QuilloAnalytics::Instance().LogLevelCompleted();
    EXPECT_EQ(attributions, 0);
    game::GameConfig::Instance().settings.tokens.levelCompleted = "lvlcmp";
    game::QuilloAnalytics::Instance().LogLevelCompleted();
    EXPECT_EQ(attributions, 1);
}

} // namespace
