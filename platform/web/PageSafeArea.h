#pragma once

#include "platform/SafeAreaSource.h"

namespace platform {

// The page's safe area: the CSS env(safe-area-inset-*) a browser gives a page with viewport-fit=cover,
// read from the padding of the page's probe element (#safe-area), in CSS pixels.
class PageSafeArea : public SafeAreaSource {
public:
    engine::SafeAreaInsets insets() const override;
};

} // namespace platform
