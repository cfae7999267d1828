/*
 * Reads and writes opacity and colour on an object's components through pairs of functions,
 * registered under the names that animations use.
 */
#include "engine/ui/UiAnimationProperties.h"

#include "engine/anim/AnimationProperties.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
// Must choose the component in the same order as setAlpha, or an animation would read one value
// and write another. With a group at 0.5 and a graphic at 1, it reads 0.5 and the setter changes
// the group alone.
float alphaOf(const GameObject& object) {
    if (const CanvasGroup* group = object.getComponent<CanvasGroup>()) {
        return group->alpha;
    }
    const Graphic* graphic = object.getComponent<Graphic>();
    return graphic != nullptr ? graphic->color.a : 1.0F;
}

void setAlpha(GameObject& object, float alpha) {
    if (CanvasGroup* group = object.getComponent<CanvasGroup>()) {
        group->alpha = alpha;
    } else if (Graphic* graphic = object.getComponent<Graphic>()) {
        graphic->color.a = alpha;
    }
}

Color colorOf(const GameObject& object) {
    const Graphic* graphic = object.getComponent<Graphic>();
    return graphic != nullptr ? graphic->color : Color::white();
}

void setColor(GameObject& object, Color color) {
    if (Graphic* graphic = object.getComponent<Graphic>()) {
        graphic->color = color;
    }
}
} // namespace

void UiAnimationProperties::registerAll() {
    AnimationProperties::registerFloat("alpha", alphaOf, setAlpha);
    AnimationProperties::registerColor("color", colorOf, setColor);
}

} // namespace engine
