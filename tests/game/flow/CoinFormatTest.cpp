#include "game/flow/CoinFormat.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using game::CoinFormat;

struct Case {
    float number;
    const char* shortText;
    const char* priceText;
};

// Both formats share every band below 10^10 and from 10^15 on.
const Case cases[] = {
    {0.0F, "0", "0"},
    {1.0F, "1", "1"},
    {0.5F, "1", "1"}, // halves go away from zero, not to even
    {2.5F, "3", "3"},
    {1.49F, "1", "1"},
    {999.0F, "999", "999"},
    {999.4F, "999", "999"},
    {999.5F, "1000", "1000"}, // rounds to 1000 but is below the band with separators
    {1000.0F, "1,000", "1,000"},
    {1234.5F, "1,235", "1,235"},
    {9999.0F, "9,999", "9,999"},
    {9999.5F, "10,000", "10,000"},
    // From 10,000 on the offset of half the last place turns rounding into rounding down.
    {10000.0F, "10K", "10K"},
    {10049.0F, "10K", "10K"},
    {10050.0F, "10K", "10K"},
    {10099.0F, "10K", "10K"},
    {10100.0F, "10.1K", "10.1K"},
    {12960.0F, "12.9K", "12.9K"},
    {99999.0F, "99.9K", "99.9K"},
    {100000.0F, "100K", "100K"},
    {100999.0F, "100K", "100K"},
    {101000.0F, "101K", "101K"},
    {999999.0F, "999K", "999K"},
    {1000000.0F, "1M", "1M"},
    {1009999.0F, "1M", "1M"},
    {1010000.0F, "1.01M", "1.01M"},
    {1200000.0F, "1.2M", "1.2M"},
    {1234567.0F, "1.23M", "1.23M"},
    {9999999.0F, "9.99M", "9.99M"},
    {10000000.0F, "10M", "10M"},
    {12345678.0F, "12.3M", "12.3M"},
    {99999990.0F, "99.9M", "99.9M"}, // stored as 99,999,992
    {99999999.0F, "100M", "100M"},   // stored as 10^8: the next band
    {123456789.0F, "123M", "123M"},
    {999999999.0F, "1B", "1B"}, // stored as 10^9
    {1e9F, "1B", "1B"},
    {1234567890.0F, "1.23B", "1.23B"},
    // 10^10 to 10^15: the short format subtracts more than half its last place, the price does not.
    {1e10F, "9.95B", "10B"},
    {25e9F, "24.95B", "25B"},
    {1e11F, "99.5B", "99.5B"}, // 10^11 as a float is 99,999,997,952
    {123456789012.0F, "122.96B", "123B"},
    {1e12F, "1T", "1T"},
    {1.234e12F, "1.23T", "1.2T"},
    {1e15F, "1Qa", "1Qa"},
    {1.25e15F, "1.2Qa", "1.2Qa"}, // 1.245 is below the half
    {1e18F, "1Qi", "1Qi"},
    {1e20F, "100Qi", "100Qi"},
    {1e30F, "1000000000000Qi", "1000000000000Qi"},
    {FLT_MAX, "340282300000000000000Qi", "340282300000000000000Qi"}, // 7 digits, then scaled
    // Everything negative lies below 1,000: a whole number without separators, never "-0".
    {-1.0F, "-1", "-1"},
    {-0.4F, "0", "0"},
    {-2.5F, "-3", "-3"},
    {-1500.0F, "-1500", "-1500"},
    {-1234567.0F, "-1234567", "-1234567"},
    {-1e10F, "-10000000000", "-10000000000"},
    {std::numeric_limits<float>::quiet_NaN(), "NaN", "NaN"},
    {std::numeric_limits<float>::infinity(), "Infinity", "Infinity"},
    {-std::numeric_limits<float>::infinity(), "-Infinity", "-Infinity"},
};

TEST(CoinFormatTest, ShortAndPriceFormatsFollowTheirBands) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number));
        EXPECT_EQ(CoinFormat::displayCoins(c.number), c.shortText);
        EXPECT_EQ(CoinFormat::displayPrice(c.number), c.priceText);
    }
}

// The float just below each threshold still belongs to the lower band (the thresholds themselves are above).
TEST(CoinFormatTest, JustBelowEachThresholdStaysInTheLowerBand) {
    struct Edge {
        float threshold;
        const char* below;
    };
    const Edge edges[] = {
        {1e3F, "1000"},     // 999.99994 rounds up but keeps the plain form
        {1e4F, "10,000"},   // 9,999.999
        {1e5F, "99.9K"},    // 99,999.99
        {1e6F, "999K"},     // 999,999.94
        {1e7F, "9.99M"},    // 9,999,999
        {1e8F, "99.9M"},    // 99,999,992
        {1e9F, "999M"},     // 999,999,936
        {1e10F, "9.99B"},   // 9,999,998,976; the short format drops to 9.95B at 10^10 itself
        {1e11F, "99.95B"},  // 99,999,989,760
        {1e12F, "999.5B"},  // 999,999,930,368
        {1e15F, "999.99T"}, // 999,999,919,882,240
        {1e18F, "1000Qa"},  // 999.9949Qa: this offset is too small to round down
    };
    for (const Edge& e : edges) {
        const float below = std::nextafter(e.threshold, 0.0F);
        SCOPED_TRACE(std::to_string(below));
        EXPECT_EQ(CoinFormat::displayCoins(below), e.below);
    }
}

TEST(CoinFormatTest, BigFormatShowsCentsBelowAThousandAndGroupsAbove) {
    struct BigCase {
        double number;
        const char* text;
    };
    const BigCase big[] = {
        {0.0, "0.00"},
        {12.5, "12.50"},
        {0.125, "0.13"}, // an exact half goes away from zero
        {2.675, "2.67"}, // stored just below 2.675
        {999.994, "999.99"},
        {999.995, "1000.00"}, // stored just above the half, and still below 1,000
        {1000.0, "1,000"},
        {1234.5, "1,235"},
        {999999.5, "1,000,000"},
        {123456789.0, "123,456,789"},
        {1e15 + 0.5, "1,000,000,000,000,001"},
        {1e20, "100,000,000,000,000,000,000"},
        {static_cast<double>(1e20F), "100,000,002,004,087,734,272"}, // the counters are fed floats
        {-0.001, "0.00"},
        {-3.25, "-3.25"},
        {-5000.0, "-5000.00"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const BigCase& c : big) {
        SCOPED_TRACE(std::to_string(c.number));
        EXPECT_EQ(CoinFormat::displayCoinsBig(c.number), c.text);
    }
    EXPECT_EQ(CoinFormat::displayCoinsBig(DBL_MAX).size(), 309U + 102U); // 309 digits, 102 separators
}

} // namespace
