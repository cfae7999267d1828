/*
 * Records two durations for each frame and turns them into a short text of medians and 95th
 * percentiles. Samples stay in seconds until the report scales them to milliseconds.
 */
#include "platform/sdl/FrameTimes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace platform {

void FrameTimes::add(double frame, double logic) {
    frames_.push_back(frame);
    logic_.push_back(logic);
}

double FrameTimes::percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) {
        return 0.0;
    }
    const double clamped = std::clamp(fraction, 0.0, 1.0);
    // The rank counts from 1: ten samples at 0.95 give ceil(9.5) = 10, hence index 9. A fraction
    // of 0 gives rank 0, which is held at index 0.
    const auto rank = static_cast<std::size_t>(std::ceil(clamped * static_cast<double>(samples.size())));
    const std::size_t index = rank == 0 ? 0 : rank - 1;
    // This reorders the samples, which is why they arrive by value: the recorded frames keep their
    // order.
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index), samples.end());
    return samples[index];
}

std::string FrameTimes::report(double firstFrameSeconds, long peakResidentKilobytes) const {
    constexpr double ms = 1000.0;
    std::array<char, 512> text{};
    std::snprintf(text.data(), text.size(),
                  "frames %zu\n"
                  "frame_ms median %.2f p95 %.2f\n"
                  "logic_ms median %.2f p95 %.2f\n"
                  "first_frame_s %.3f\n"
                  "peak_rss_mb %.1f\n",
                  count(), framePercentile(0.5) * ms, framePercentile(0.95) * ms, logicPercentile(0.5) * ms,
                  logicPercentile(0.95) * ms, firstFrameSeconds,
                  static_cast<double>(peakResidentKilobytes) / 1024.0);
    return text.data();
}

} // namespace platform
