/*
 * Builds a centred row of hearts and hands back references to its parts. Each heart is a child of
 * its slot, so hiding the heart leaves the slot visible, and the pop animation sits on the slot.
 * Entry i of hearts and of animators belongs to the same slot.
 */
#include "game/kit/HeartsWidget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/kit/SceneKit.h"
#include "game/kit/ScreenKit.h"
#include "game/kit/ScreenStyle.h"

#include <string>

namespace game {

namespace {
constexpr float heartsY = -430.0F; // from the top edge
constexpr float heartSpacing = 130.0F;
constexpr engine::Vector2 heartSize{100.0F, 100.0F};
} // namespace

HeartsWidget HeartsWidget::build(engine::Transform& part, const char* name, int count) {
    using engine::Ui;
    HeartsWidget result;
    const float width = heartSpacing * static_cast<float>(count) + 30.0F;
    engine::GameObject& widget =
        ScreenKit::group(part, name, Ui::at({0.5F, 1.0F}, {0.0F, heartsY}, {width, 120.0F}));
    // Index of the row's centre, a half for even counts: 3 hearts give 1 and x positions -130, 0
    // and 130; 4 give 1.5 and -195, -65, 65 and 195.
    const float middle = static_cast<float>(count - 1) * 0.5F;
    for (int i = 0; i < count; ++i) {
        const engine::Vector2 at{(static_cast<float>(i) - middle) * heartSpacing, 0.0F};
        const std::string index = std::to_string(i);
        engine::Image& slot = ScreenKit::picture(widget.transform(), ("HeartSlot" + index).c_str(),
                                                 Ui::at({0.5F, 0.5F}, at, heartSize), ScreenStyle::emptySlot,
                                                 ScreenStyle::heart);
        engine::Image& heart = ScreenKit::picture(slot.transform(), ("Heart" + index).c_str(), Ui::stretch(),
                                                  ScreenStyle::white, ScreenStyle::heart);
        result.hearts.emplace_back(heart.gameObject());
        result.animators.push_back(SceneKit::popOnTrigger(slot.gameObject(), "", "anim"));
    }
    result.widget = widget;
    return result;
}

} // namespace game
