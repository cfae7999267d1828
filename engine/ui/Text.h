#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// A line or block of text laid out by the renderer inside its rectangle.
class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    // In canvas units, like the rectangle.
    float fontSize = 40.0F;
    Alignment alignment = Alignment::MiddleCenter;
    bool bold = false;
    // Off: one line that may run past the rectangle.
    bool wrap = true;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    // The font size on the screen, after the canvas scale and every scale of the tree.
    float pixelFontSize() const;

private:
    std::string text_;
};

} // namespace engine
