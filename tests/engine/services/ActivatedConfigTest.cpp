/*
 * Checks the text form of an activated config. Writing values with an optional fetch time and
 * parsing them back must lose nothing, and parsing must also accept a flat object of values.
 * Unusable text is reported through the document's error string with an empty value map.
 */
#include "engine/services/ActivatedConfig.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

using Values = std::map<std::string, std::string>;

TEST(ActivatedConfigTest, WhatIsWrittenReadsBack) {
    const Values values{{"keysOn", "0"}, {"mini_games", "3210"}};
    // 1.8e9 + 0.25 has more digits than default stream formatting keeps, so a rounding writer
    // would fail here. The empty optional must come back empty, not as zero.
    for (const std::optional<double> time : {std::optional(1.8e9 + 0.25), std::optional<double>()}) {
        const ActivatedConfig read = ActivatedConfig::parse(ActivatedConfig::write(values, time));
        EXPECT_EQ(read.document.values, values);
        EXPECT_EQ(read.fetchTime, time);
        EXPECT_TRUE(read.document.error.empty());
    }
}

TEST(ActivatedConfigTest, Reading) {
    struct Case {
        const char* text;
        Values values;
        std::optional<double> fetchTime;
        std::string error;
    };
    // A fetchTime of the wrong type is dropped without an error, and the values beside it still
    // count.
    const std::vector<Case> cases{
        {R"({"a": "1"})", {{"a", "1"}}, std::nullopt, ""}, // an earlier build's file
        {R"({"fetchTime": 12.5, "values": {"a": "1"}})", {{"a", "1"}}, 12.5, ""},
        {R"({"fetchTime": "12", "values": {"a": "1"}})", {{"a", "1"}}, std::nullopt, ""},
        {R"({"values": {"a": 1}})", {}, std::nullopt, "no entry has a string value"},
        {R"({"fetchTime": 12)", {}, std::nullopt, "not JSON"},
        {R"([1, 2])", {}, std::nullopt, "JSON is not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ActivatedConfig read = ActivatedConfig::parse(c.text);
        EXPECT_EQ(read.document.values, c.values);
        EXPECT_EQ(read.fetchTime, c.fetchTime);
        EXPECT_EQ(read.document.error, c.error);
    }
}

} // namespace
} // namespace engine
