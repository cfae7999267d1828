#pragma once

#include <algorithm>

namespace engine {

// Edges of the screen that a notch, rounded corners or a home indicator may cover, in pixels.
struct SafeAreaInsets {
    int top = 0;
    int right = 0;
    int bottom = 0;
    int left = 0;
    bool operator==(const SafeAreaInsets&) const = default;
};

// The drawable area in pixels; the platform keeps it current.
struct Screen {
    // A phone's shorter side in density-independent pixels, for a platform that reports no density.
    static constexpr float phoneWidthDp = 411.0F;

    Screen() = default;
    Screen(int w, int h, SafeAreaInsets safeInsets = {}, float pixelsPerDpReported = 0.0F)
        : width(w), height(h), insets(safeInsets), density(pixelsPerDpReported) {}

    int width = 1080;
    int height = 1920;
    SafeAreaInsets insets;
    // Pixels per density-independent pixel as the display reports it; 0 when it reports none.
    float density = 0.0F;

    int safeWidth() const { return std::max(width - insets.left - insets.right, 0); }
    int safeHeight() const { return std::max(height - insets.top - insets.bottom, 0); }
    // The reported density, else the shorter side taken as a phone's.
    float pixelsPerDp() const {
        return density > 0.0F ? density : static_cast<float>(std::min(width, height)) / phoneWidthDp;
    }
};

} // namespace engine
