#pragma once

#include "engine/input/Screen.h"

namespace platform {

// Where a platform learns which edges of its window a notch or a home indicator covers: a phone's
// system, a browser's CSS env(safe-area-inset-*), or on the desktop the insets asked for by flag.
class SafeAreaSource {
public:
    virtual ~SafeAreaSource() = default;
    // In window points, the units the window's size is given in.
    virtual engine::SafeAreaInsets insets() const = 0;
};

// The same insets whatever the window: a desktop window standing in for a notched phone.
class FixedSafeArea : public SafeAreaSource {
public:
    explicit FixedSafeArea(engine::SafeAreaInsets insets = {}) : insets_(insets) {}
    engine::SafeAreaInsets insets() const override { return insets_; }

private:
    engine::SafeAreaInsets insets_;
};

} // namespace platform
