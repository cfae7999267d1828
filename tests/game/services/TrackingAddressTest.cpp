/*
 * Checks how a tracking address is built from a format with {0} for the app id and {1} for the
 * label. A table of formats runs through one parameterised test, and separate tests cover
 * encoding, length and the making of a label. Nothing here needs a scene or a running game.
 */
#include "game/services/TrackingAddress.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using game::TrackingAddress;

struct FormatCase {
    const char* format;
    const char* address; // empty: refused
};

class TrackingAddressFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TrackingAddressFormat, BuildsOrRefuses) {
    const FormatCase& c = GetParam();
    const TrackingAddress::Result result =
        TrackingAddress::build(c.format, "com.recess.game", "FF0000-Play now-clip");
    EXPECT_EQ(result.address, c.address) << c.format;
    // Address and error exclude each other: a refused format must give a reason, and a built one
    // must leave the error empty.
    EXPECT_EQ(result.error.empty(), std::string(c.address) != "") << c.format;
}

// Outer spaces are trimmed, doubled braces become single ones, and percent sequences pass through
// as plain text. Near misses such as {01} and {0:x} are refused, and so are a missing host and an
// inner space.
INSTANTIATE_TEST_SUITE_P(
    Formats, TrackingAddressFormat,
    ::testing::Values(FormatCase{"https://t.example/c?app={0}&l={1}",
                                 "https://t.example/c?app=com.recess.game&l=FF0000-Play%20now-clip"},
                      FormatCase{"  https://t.example/{1}/{0}  ",
                                 "https://t.example/FF0000-Play%20now-clip/com.recess.game"},
                      FormatCase{"HTTP://t.example/{{0}}", "HTTP://t.example/{0}"},
                      FormatCase{"https://t.example/%n?x={0}", "https://t.example/%n?x=com.recess.game"},
                      FormatCase{"https://t.example/%s%s%s", "https://t.example/%s%s%s"},
                      FormatCase{"%n", ""}, FormatCase{"%s%s%s", ""}, FormatCase{"https://t.example/{2}", ""},
                      FormatCase{"https://t.example/{", ""}, FormatCase{"https://t.example/}", ""},
                      FormatCase{"https://t.example/{0", ""}, FormatCase{"https://t.example/{01}", ""},
                      FormatCase{"https://t.example/{0}{1}{0}{9}", ""},
                      FormatCase{"https://t.example/{0:x}", ""}, FormatCase{"file:///etc/passwd?{0}", ""},
                      FormatCase{"javascript:alert({1})", ""},
                      FormatCase{" javascript:https://t.example/", ""}, FormatCase{"https:///{0}", ""},
                      FormatCase{"https://t.example/a b", ""}, FormatCase{"", ""}));

TEST(TrackingAddress, ValuesCannotChangeTheScheme) {
    // A label made of document text ends up encoded, never as a scheme or a new query.
    const auto result = TrackingAddress::build("{1}", "id", "javascript:alert(1)");
    EXPECT_TRUE(result.address.empty());
    // The characters that would split the query are encoded, & as %26, = as %3D and # as %23, so
    // the whole label stays the value of l.
    const auto query = TrackingAddress::build("https://t.example/?l={1}", "id", "a&b=c#d");
    EXPECT_EQ(query.address, "https://t.example/?l=a%26b%3Dc%23d");
}

TEST(TrackingAddress, RefusesAnOverlongAddressWithoutGrowingWithoutBound) {
    const std::string longFormat = "https://t.example/" + std::string(10000, 'a');
    EXPECT_FALSE(TrackingAddress::build(longFormat, "id", "label").error.empty());
    // The format has 18 + 3000 * 3 = 9018 characters, but filling it with a 500-character label
    // would give about 1.5 million.
    std::string repeated = "https://t.example/";
    for (int i = 0; i < 3000; ++i) {
        repeated += "{1}";
    }
    EXPECT_FALSE(TrackingAddress::build(repeated, "id", std::string(500, 'x')).error.empty());
}

TEST(TrackingAddress, LabelJoinsColourCaptionAndName) {
    EXPECT_EQ(TrackingAddress::label("00FF00", "Play", "bus"), "00FF00-Play-bus");
}

} // namespace
