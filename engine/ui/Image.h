#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// A picture filling its rectangle: a plain colour, or a named picture or shape the renderer draws
// ("rounded", "circle", "coin", "heart", "key", ...). A filled image shows only part of itself.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    // Empty: a plain rectangle.
    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Where the fill starts. Radial360: 0 bottom, 1 right, 2 top, 3 left. Horizontal: 0 left,
    // 1 right. Vertical: 0 bottom, 1 top.
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; a value that is not a number is refused with a log line.
    void setFillAmount(float amount);

private:
    float fillAmount_ = 1.0F;
};

} // namespace engine
