#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {

class Button;
class Canvas;
class Image;
class RectTransform;
class Scene;
class Transform;

// Builds interface content from code: every object gets a RectTransform placed as asked.
class Ui {
public:
    // Where a rectangle goes in its parent, in canvas units (see RectTransform).
    struct Placement {
        Vector2 anchorMin{0.5F, 0.5F};
        Vector2 anchorMax{0.5F, 0.5F};
        Vector2 position;
        Vector2 size{100.0F, 100.0F};
        Vector2 pivot{0.5F, 0.5F};
    };
    // A fixed-size rectangle whose pivot sits `position` away from one anchor point of the parent
    // ({0, 0} bottom-left, {0.5, 1} top centre...).
    static Placement at(Vector2 anchor, Vector2 position, Vector2 size);
    // A rectangle over the anchors' part of the parent, `inset` canvas units in from every side.
    static Placement stretch(Vector2 anchorMin = {0.0F, 0.0F}, Vector2 anchorMax = {1.0F, 1.0F},
                             float inset = 0.0F);

    static Canvas& createCanvas(Scene& scene, std::string name, int sortOrder = 0);
    // An empty rectangle that holds a screen or a group of elements.
    static RectTransform& createPanel(Transform& parent, std::string name,
                                      const Placement& placement = stretch());
    static Image& createImage(Transform& parent, std::string name, const Placement& placement, Color color,
                              std::string sprite = {});
    static Text& createText(Transform& parent, std::string name, const Placement& placement, std::string text,
                            float fontSize, Color color = Color::white(),
                            Text::Alignment alignment = Text::Alignment::MiddleCenter);
    // An image that clicks; put a label on it with createText under the button's transform.
    static Button& createButton(Transform& parent, std::string name, const Placement& placement, Color color,
                                std::string sprite = {});
};

} // namespace engine
