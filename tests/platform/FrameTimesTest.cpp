/*
 * Checks the percentiles taken over recorded frame and logic times, and the text report that
 * prints them in milliseconds.
 */
#include "platform/sdl/FrameTimes.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameTimes, PercentilesByNearestRank) {
    platform::FrameTimes times;
    // The samples go in from longest to shortest, so a right answer needs them ordered first: of
    // 100 values, 0.95 picks the 95th smallest, 95 ms.
    for (int i = 100; i >= 1; --i) {
        times.add(i / 1000.0, i / 10000.0);
    }
    EXPECT_DOUBLE_EQ(times.framePercentile(0.5), 0.050);
    EXPECT_DOUBLE_EQ(times.framePercentile(0.95), 0.095);
    EXPECT_DOUBLE_EQ(times.logicPercentile(0.95), 0.0095);
    EXPECT_DOUBLE_EQ(times.framePercentile(1.0), 0.100);
    EXPECT_DOUBLE_EQ(times.framePercentile(0.0), 0.001);
    EXPECT_DOUBLE_EQ(platform::FrameTimes::percentile({}, 0.5), 0.0);
}

TEST(FrameTimes, ReportCarriesEveryFigure) {
    platform::FrameTimes times;
    times.add(0.016, 0.002);
    const std::string report = times.report(0.25, 2048);
    EXPECT_NE(report.find("frame_ms median 16.00 p95 16.00"), std::string::npos) << report;
    EXPECT_NE(report.find("logic_ms median 2.00"), std::string::npos) << report;
    EXPECT_NE(report.find("first_frame_s 0.250"), std::string::npos) << report;
    // 2048 is printed as 2.0, so the memory figure is divided by 1024.
    EXPECT_NE(report.find("peak_rss_mb 2.0"), std::string::npos) << report;
}

} // namespace
