#include "platform/web/PageSafeArea.h"

#include <emscripten.h>

namespace platform {

namespace {

// The probe's padding is the insets: top, right, bottom, left; none without the probe.
// clang-format off
EM_JS(void, recessSafeAreaInsets, (int* insets), {
    const probe = document.getElementById("safe-area");
    const style = probe ? getComputedStyle(probe) : null;
    ["paddingTop", "paddingRight", "paddingBottom", "paddingLeft"].forEach((side, i) => {
        HEAP32[(insets >> 2) + i] = style ? Math.round(parseFloat(style[side]) || 0) : 0;
    });
});
// clang-format on

} // namespace

engine::SafeAreaInsets PageSafeArea::insets() const {
    int sides[4] = {0, 0, 0, 0};
    recessSafeAreaInsets(sides);
    return {sides[0], sides[1], sides[2], sides[3]};
}

} // namespace platform
