#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class RectTransform;

// Something the renderer draws in an interface rectangle, and that the pointer can hit.
class Graphic : public Component {
public:
    Color color = Color::white();
    // Off: the pointer passes through. A fully transparent graphic is still hit while this is on.
    bool raycastTarget = true;

    // Colour multiplied in by a button that shows its state on this graphic.
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }

    RectTransform* rectTransform() const;
    // Opacity after the tint and every transparency group above.
    float effectiveAlpha() const;
    // What the renderer draws with: colour times tint, opacity as effectiveAlpha().
    Color renderColor() const;

    void awake() override;

protected:
    Graphic() = default;

private:
    Color tint_ = Color::white();
};

} // namespace engine
