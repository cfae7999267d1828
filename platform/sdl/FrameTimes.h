#pragma once

#include <string>
#include <vector>

namespace platform {

// Frame lengths collected over a run: the whole frame and the game logic inside it, in seconds.
class FrameTimes {
public:
    void add(double frame, double logic);
    std::size_t count() const { return frames_.size(); }

    // The value below which `fraction` (0 to 1) of the samples fall, by nearest rank; zero when empty.
    static double percentile(std::vector<double> samples, double fraction);
    double framePercentile(double fraction) const { return percentile(frames_, fraction); }
    double logicPercentile(double fraction) const { return percentile(logic_, fraction); }

    // Several lines of figures, for --measure.
    std::string report(double firstFrameSeconds, long peakResidentKilobytes) const;

private:
    std::vector<double> frames_;
    std::vector<double> logic_;
};

} // namespace platform
