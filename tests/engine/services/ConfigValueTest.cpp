/*
 * Runs a table of texts through each typed reading of a config value. Text that does not parse as
 * a whole gives 0 or false instead of an error, and the string reading keeps the original, outer
 * spaces included.
 */
#include "engine/services/ConfigValue.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ConfigValueTest, ReadsTextInEachForm) {
    struct Case {
        const char* text;
        std::int64_t asLong;
        double asDouble;
        bool asBool;
    };
    // 9223372036854775808 is 2^63, one more than a signed 64-bit integer can hold, so the integer
    // reading gives 0 while the double is exact.
    const Case cases[] = {
        {"42", 42, 42.0, false},
        {" -7 ", -7, -7.0, false},
        {"+3", 3, 3.0, false},
        {"1", 1, 1.0, true},
        {"0", 0, 0.0, false},
        {"1.5", 0, 1.5, false},
        {"abc", 0, 0.0, false},
        {"", 0, 0.0, false},
        {"12abc", 0, 0.0, false},
        {"+-1", 0, 0.0, false},
        {"9223372036854775808", 0, 9223372036854775808.0, false},
        {"TRUE", 0, 0.0, true},
        {" yes ", 0, 0.0, true},
        {"on", 0, 0.0, true},
        {"false", 0, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ConfigValue value(c.text, ValueSource::Remote);
        EXPECT_EQ(value.asString(), c.text);
        EXPECT_EQ(value.asLong(), c.asLong);
        EXPECT_DOUBLE_EQ(value.asDouble(), c.asDouble);
        EXPECT_EQ(value.asBool(), c.asBool);
        EXPECT_EQ(value.source(), ValueSource::Remote);
    }
}

} // namespace
} // namespace engine
