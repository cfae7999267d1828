#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

float Text::pixelFontSize() const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) {
        return fontSize;
    }
    // Length of the local y axis on the screen.
    const Matrix4x4 toScreen = rect->localToScreenMatrix();
    return fontSize * std::hypot(toScreen(0, 1), toScreen(1, 1));
}

} // namespace engine
