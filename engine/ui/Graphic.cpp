/*
 * Works out the colour a graphic is drawn with and makes sure its object has a RectTransform.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return gameObject().getComponent<RectTransform>();
}

float Graphic::effectiveAlpha() const {
    return renderColor().a;
}

Color Graphic::renderColor() const {
    Color c = color * tint_;
    // Looked up on each call, so a changed group shows without any notification.
    c.a *= CanvasGroup::effectOn(gameObject()).alpha;
    return c;
}

void Graphic::awake() {
    if (rectTransform() == nullptr) {
        gameObject().addComponent<RectTransform>();
    }
}

} // namespace engine
