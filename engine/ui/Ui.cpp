/*
 * Builds interface objects in layers: a panel is an object with a placed RectTransform, an image
 * or a text is a panel with a graphic added, and a button is an image with a Button added. Each
 * call returns the component it added last, for the caller to adjust further.
 */
#include "engine/ui/Ui.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Ui::Placement Ui::at(Vector2 anchor, Vector2 position, Vector2 size) {
    return {.anchorMin = anchor, .anchorMax = anchor, .position = position, .size = size};
}

Ui::Placement Ui::stretch(Vector2 anchorMin, Vector2 anchorMax, float inset) {
    // The inset comes off the size twice, once for each side: 20 in a parent 1000 wide leaves 960,
    // from 20 to 980. The equal margins depend on the centred default pivot; with a pivot of 0 the
    // same values would span 0 to 960.
    return {.anchorMin = anchorMin,
            .anchorMax = anchorMax,
            .position = {},
            .size = {-2.0F * inset, -2.0F * inset}};
}

Canvas& Ui::createCanvas(Scene& scene, std::string name, int sortOrder) {
    GameObject& object = scene.createObject(std::move(name));
    object.addComponent<RectTransform>();
    Canvas& canvas = object.addComponent<Canvas>();
    canvas.sortOrder = sortOrder;
    return canvas;
}

RectTransform& Ui::createPanel(Transform& parent, std::string name, const Placement& placement) {
    GameObject& object = parent.gameObject().scene().createObject(std::move(name), &parent);
    RectTransform& rect = object.addComponent<RectTransform>();
    rect.anchorMin = placement.anchorMin;
    rect.anchorMax = placement.anchorMax;
    rect.anchoredPosition = placement.position;
    // The placement's size is added to the span between the anchors, so it is the actual size only
    // where both anchors coincide.
    rect.sizeDelta = placement.size;
    rect.pivot = placement.pivot;
    return rect;
}

Image& Ui::createImage(Transform& parent, std::string name, const Placement& placement, Color color,
                       std::string sprite) {
    Image& image = createPanel(parent, std::move(name), placement).gameObject().addComponent<Image>();
    image.color = color;
    image.sprite = std::move(sprite);
    return image;
}

Text& Ui::createText(Transform& parent, std::string name, const Placement& placement, std::string text,
                     float fontSize, Color color, Text::Alignment alignment) {
    Text& label = createPanel(parent, std::move(name), placement).gameObject().addComponent<Text>();
    label.setText(std::move(text));
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    return label;
}

Button& Ui::createButton(Transform& parent, std::string name, const Placement& placement, Color color,
                         std::string sprite) {
    Image& image = createImage(parent, std::move(name), placement, color, std::move(sprite));
    Button& button = image.gameObject().addComponent<Button>();
    // Names the image as the one to tint, so the button does not have to search its object for a
    // graphic.
    button.targetGraphic = image;
    return button;
}

} // namespace engine
