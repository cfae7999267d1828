/*
 * Assembles the common pieces of the screens from the engine's UI calls and the values in
 * ScreenStyle. Simple makers produce groups, pictures and labels; cards and buttons combine a
 * rounded image or button with a shadow and, for buttons, a label. Pictures and labels ignore
 * taps, so those laid over a button leave the tap to it, while a backdrop catches taps. New
 * objects are attached to the given parent, and the returned references let the caller adjust them
 * further.
 */
#include "game/kit/ScreenKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Shadow.h"
#include "game/kit/ScreenStyle.h"

namespace game {

using engine::Ui;

// Adds a new component on each call, so call it once per object. `card` and both button makers
// already do.
void ScreenKit::dropShadow(engine::GameObject& object) {
    auto& shadow = object.addComponent<engine::Shadow>();
    shadow.effectColor = ScreenStyle::shadow;
    shadow.effectDistance = ScreenStyle::shadowOffset;
}

void ScreenKit::outline(engine::GameObject& object) {
    auto& edge = object.addComponent<engine::Outline>();
    edge.effectColor = ScreenStyle::outline;
    edge.effectDistance = ScreenStyle::outlineWidth;
}

engine::Canvas& ScreenKit::phoneCanvas(engine::Scene& scene, std::string name, int sortOrder) {
    engine::Canvas& canvas = Ui::createCanvas(scene, std::move(name), sortOrder);
    canvas.screenMatchMode = engine::Canvas::ScreenMatchMode::Expand;
    return canvas;
}

// Returns the transform of a panel inside the canvas: parent content to it to keep clear of
// notches and rounded corners, and use the canvas itself for what should reach the screen's edges.
engine::Transform& ScreenKit::safeArea(engine::Canvas& canvas) {
    engine::GameObject& area = Ui::createPanel(canvas.transform(), "SafeArea").gameObject();
    area.addComponent<engine::SafeArea>();
    return area.transform();
}

Ui::Placement ScreenKit::wholeScreen() {
    // The inset is negative, so the rectangle reaches past its parent by `bleed` on each side
    // instead of stopping at the edge.
    return Ui::stretch({0.0F, 0.0F}, {1.0F, 1.0F}, -ScreenStyle::bleed);
}

// Ask for `fading` when the group's alpha will be animated or set: the CanvasGroup carries one
// alpha for everything below it.
engine::GameObject& ScreenKit::group(engine::Transform& parent, const char* name, const Placement& placement,
                                     bool fading) {
    engine::GameObject& object = Ui::createPanel(parent, name, placement).gameObject();
    if (fading) {
        object.addComponent<engine::CanvasGroup>();
    }
    return object;
}

engine::Image& ScreenKit::picture(engine::Transform& parent, const char* name, const Placement& placement,
                                  engine::Color color, const char* sprite) {
    // `sprite` may be null, which is passed on as an empty name.
    engine::Image& image = Ui::createImage(parent, name, placement, color, sprite != nullptr ? sprite : "");
    image.raycastTarget = false;
    return image;
}

engine::Text& ScreenKit::label(engine::Transform& parent, const char* name, const Placement& placement,
                               std::string text, float fontSize, engine::Color color, bool bold,
                               engine::Text::Alignment alignment) {
    engine::Text& label =
        Ui::createText(parent, name, placement, std::move(text), fontSize, color, alignment);
    label.bold = bold;
    label.raycastTarget = false;
    return label;
}

engine::Image& ScreenKit::backdrop(engine::Transform& parent) {
    engine::Image& dim = Ui::createImage(parent, "Backdrop", wholeScreen(), ScreenStyle::backdrop);
    // Takes the taps that would otherwise reach whatever lies behind the backdrop.
    dim.raycastTarget = true;
    return dim;
}

engine::GameObject& ScreenKit::card(engine::Transform& parent, const char* name, engine::Vector2 size,
                                    engine::Vector2 position, engine::Color color) {
    // Anchored to the parent's centre, so `position` is an offset from there and {0, 0} centres
    // the card.
    engine::Image& panel =
        Ui::createImage(parent, name, Ui::at({0.5F, 0.5F}, position, size), color, ScreenStyle::rounded);
    dropShadow(panel.gameObject());
    return panel.gameObject();
}

engine::Button& ScreenKit::button(engine::Transform& parent, const char* name, const Placement& placement,
                                  engine::Color color, std::string text, float fontSize) {
    engine::Button& button = Ui::createButton(parent, name, placement, color, ScreenStyle::rounded);
    dropShadow(button.gameObject());
    // The label fills the whole button, but as it is no raycast target the button still receives
    // the tap.
    label(button.transform(), "Label", Ui::stretch(), std::move(text), fontSize, ScreenStyle::white, true);
    return button;
}

ScreenKit::VideoButton ScreenKit::videoButton(engine::Transform& parent, const char* name,
                                              const Placement& placement, engine::Color color,
                                              std::string text, float fontSize) {
    engine::Button& video = Ui::createButton(parent, name, placement, color, ScreenStyle::rounded);
    dropShadow(video.gameObject());
    // Room for the badge plus 20 units on either side of it. With a badge 80 wide this is 120.
    const float markRoom = ScreenStyle::videoBadge.x + 40.0F;
    // Shrinks the stretched label by `markRoom` and shifts it left by half of that, which takes
    // all the room from the right side. With 120 the left edge stays in place and the right edge
    // moves in by 120.
    const Placement leftOfMark{.anchorMin = {0.0F, 0.0F},
                               .anchorMax = {1.0F, 1.0F},
                               .position = {-markRoom * 0.5F, 0.0F},
                               .size = {-markRoom, 0.0F}};
    label(video.transform(), "Label", leftOfMark, std::move(text), fontSize, ScreenStyle::white, true);
    // The centre lies half a badge plus 20 units in from the right edge: 60 for a badge 80 wide,
    // which then covers 20 to 100 and fits the room kept free above.
    const Placement markPlace =
        Ui::at({1.0F, 0.5F}, {-(ScreenStyle::videoBadge.x * 0.5F + 20.0F), 0.0F}, ScreenStyle::videoBadge);
    engine::Image& mark =
        picture(video.transform(), "VideoMark", markPlace, ScreenStyle::white, ScreenStyle::circle);
    // Drawn in the button's own colour, so the symbol looks cut out of the white circle. It is
    // half the badge's size and sits 3 units right of centre.
    picture(mark.transform(), "Play", Ui::at({0.5F, 0.5F}, {3.0F, 0.0F}, ScreenStyle::videoBadge * 0.5F),
            color, ScreenStyle::play);
    // Made last so that it lies over the label and the mark. It is active when returned and does
    // not stop taps, so the caller decides when to show it and whether the button reacts.
    engine::Image& veil = picture(video.transform(), "NotAvailable", Ui::stretch(), ScreenStyle::unavailable,
                                  ScreenStyle::rounded);
    return {video, mark.gameObject(), veil.gameObject()};
}

} // namespace game
