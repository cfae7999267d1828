/*
 * Makes the short praise words as templates: functions that build a fresh text object in a scene
 * each time they are called. praise() prepares the word, colour and animation once, and fill()
 * stores seven such templates in the manager. Nothing appears in the scene until a template is
 * run.
 */
#include "game/scene/PickupTextTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "game/flow/Follow3D.h"
#include "game/flow/PickupTextManager.h"
#include "game/kit/ScreenAnimations.h"
#include "game/kit/ScreenKit.h"
#include "game/kit/ScreenStyle.h"

namespace game {

namespace {
// Drawn at the 0.2 scale the manager gives every text: 360 units read as 72 on the screen.
constexpr float praiseFont = 360.0F;
// At the 0.2 scale this box is 400 by 96 on the screen, and the shadow's drop of 24 becomes 4.8.
constexpr engine::Vector2 praiseSize{2000.0F, 480.0F};
constexpr engine::Vector2 praiseShadow{0.0F, -24.0F};
} // namespace

engine::Template PickupTextTemplates::praise(std::string words, engine::Color color) {
    auto animation = ScreenAnimations::pickupText("Label");
    // Everything is captured by value, because the template outlives this call and may run many
    // times.
    return [words = std::move(words), color, animation](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& root = scene.createObject("PickupText");
        root.addComponent<engine::RectTransform>().sizeDelta = praiseSize;
        // No target is set here; whoever runs the template has to give the follower one.
        root.addComponent<Follow3D>();
        engine::Text& label = ScreenKit::label(root.transform(), "Label", engine::Ui::stretch(), words,
                                               praiseFont, color, true);
        auto& shadow = label.gameObject().addComponent<engine::Shadow>();
        shadow.effectColor = ScreenStyle::shadow;
        shadow.effectDistance = praiseShadow;
        root.addComponent<engine::Animator>(animation);
        return root;
    };
}

void PickupTextTemplates::fill(PickupTextManager& manager) {
    manager.pickupGoodText = praise("Good!", ScreenStyle::green);
    manager.pickupPerfectText = praise("Perfect!", ScreenStyle::orange);
    manager.pickupWowText = praise("Wow!", ScreenStyle::purple);
    manager.pickupPerfectPlankText = praise("Perfect!", ScreenStyle::gold);
    manager.pickupGreatPlankText = praise("Great!", ScreenStyle::blue);
    manager.pickupGoodPlankText = praise("Good!", ScreenStyle::green);
    manager.paperTossText = praise("Nice shot!", ScreenStyle::coral);
}

} // namespace game
