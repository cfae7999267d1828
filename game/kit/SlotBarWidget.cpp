/*
 * Builds a centred row of grey discs with a hidden icon on each, then shows or hides those icons
 * as a round goes. build() hands back references to the icons, not the discs, and fill() and
 * clear() work on that list alone, so a caller may keep just the list.
 */
#include "game/kit/SlotBarWidget.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/kit/SceneKit.h"
#include "game/kit/ScreenKit.h"
#include "game/kit/ScreenStyle.h"

#include <string>

namespace game {

namespace {
constexpr float barY = -430.0F; // from the top edge, where the hearts of other rounds sit
constexpr float slotSpacing = 130.0F;
constexpr engine::Vector2 slotSize{104.0F, 104.0F};
} // namespace

SlotBarWidget SlotBarWidget::build(engine::Transform& parent, const char* name, int count,
                                   const char* sprite) {
    using engine::Ui;
    SlotBarWidget result;
    // Three slots give 3 * 130 + 40 = 430 units, which leaves 33 units of pill beyond the outer
    // discs.
    const float width = slotSpacing * static_cast<float>(count) + 40.0F;
    engine::GameObject& bar =
        ScreenKit::group(parent, name, Ui::at({0.5F, 1.0F}, {0.0F, barY}, {width, 140.0F}));
    ScreenKit::picture(bar.transform(), "Back", Ui::stretch(), ScreenStyle::pillBack, ScreenStyle::pill);
    // Half the index span, so the row is centred on the bar: three slots have middle 1 and sit at
    // -130, 0 and 130.
    const float middle = static_cast<float>(count - 1) * 0.5F;
    for (int i = 0; i < count; ++i) {
        const engine::Vector2 at{(static_cast<float>(i) - middle) * slotSpacing, 0.0F};
        const std::string index = std::to_string(i);
        engine::Image& slot =
            ScreenKit::picture(bar.transform(), ("Slot" + index).c_str(), Ui::at({0.5F, 0.5F}, at, slotSize),
                               ScreenStyle::grey, ScreenStyle::circle);
        engine::Image& icon = ScreenKit::picture(slot.transform(), ("Done" + index).c_str(), Ui::stretch(),
                                                 ScreenStyle::green, sprite);
        SceneKit::popOnTrigger(icon.gameObject(), "", "anim");
        icon.gameObject().setActive(false);
        result.slots.emplace_back(icon.gameObject());
    }
    result.bar = bar;
    return result;
}

void SlotBarWidget::fill(const std::vector<engine::Ref<engine::GameObject>>& slots, int index) {
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
    if (index < 0 || index >= static_cast<int>(slots.size()) || !slots[static_cast<std::size_t>(index)]) {
        return;
    }
    engine::GameObject& slot = *slots[static_cast<std::size_t>(index)];
    slot.setActive(true);
    if (auto* animator = slot.getComponent<engine::Animator>()) {
        animator->setTrigger("anim");
    }
}

void SlotBarWidget::clear(const std::vector<engine::Ref<engine::GameObject>>& slots) {
    for (const auto& slot : slots) {
        if (slot) {
            slot->setActive(false);
        }
    }
}

} // namespace game
