/*
 * Builds a hidden canvas once, then shows, updates and hides it by switching game objects on and
 * off. build() has to run first: until root_ is set, the other calls do nothing. The caller keeps
 * the time: open() sets the first number, and later showSecondsLeft() calls redraw it and choose
 * between the countdown and the close button. Button presses only run the caller's actions, so the
 * panel stays up until close() is called.
 */
#include "engine/services/RewardedVideoPanel.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

#include <cmath>
#include <string>

namespace engine {

namespace {

constexpr Color backdropColor = Color(0.06F, 0.06F, 0.09F, 0.97F);
constexpr Color skipColor = Color(0.23F, 0.23F, 0.27F);
constexpr Color closeColor = Color(0.24F, 0.70F, 0.44F);
constexpr Color linkColor = Color(0.16F, 0.36F, 0.67F);

Button& labelledButton(Transform& parent, const char* name, const Ui::Placement& placement, Color color,
                       const char* label, float fontSize, std::function<void()> action) {
    Button& button = Ui::createButton(parent, name, placement, color, "rounded");
    // The text is a child of the button, so hiding the button hides its label too; "VideoSkip"
    // gets a child named "VideoSkipLabel".
    Ui::createText(button.transform(), std::string(name) + "Label", Ui::stretch(), label, fontSize);
    button.onClick.addListener(std::move(action));
    return button;
}

} // namespace

void RewardedVideoPanel::build(Scene& scene, int sortOrder, Actions actions) {
    if (built()) {
        return;
    }
    Canvas& canvas = Ui::createCanvas(scene, "RewardedVideoCanvas", sortOrder);
    Transform& top = canvas.transform();
    Ui::createImage(top, "VideoBackdrop", Ui::stretch(), backdropColor);
    Ui::createText(top, "VideoTitle", Ui::at({0.5F, 0.62F}, {}, {900.0F, 120.0F}), "Rewarded video", 72.0F)
        .bold = true;
    countdown_ =
        Ui::createText(top, "VideoCountdown", Ui::at({0.5F, 0.5F}, {}, {400.0F, 200.0F}), "", 140.0F);
    // Copies actions.close instead of moving it, because the close button below needs the same
    // callback.
    skip_ = labelledButton(top, "VideoSkip", Ui::at({1.0F, 1.0F}, {-80.0F, -80.0F}, {96.0F, 96.0F}),
                           skipColor, "x", 56.0F, actions.close);
    learnMore_ = labelledButton(top, "VideoLearnMore", Ui::at({0.5F, 0.38F}, {}, {420.0F, 110.0F}), linkColor,
                                "Learn more", 48.0F, std::move(actions.learnMore));
    close_ = labelledButton(top, "VideoClose", Ui::at({0.5F, 0.25F}, {}, {480.0F, 150.0F}), closeColor,
                            "Close", 64.0F, std::move(actions.close));
    root_ = canvas.gameObject();
    root_->setActive(false);
    scene.awakePending();
}

void RewardedVideoPanel::open(float seconds) {
    if (!built()) {
        return;
    }
    root_->setActive(true);
    // Also resets a reopened panel: a positive time hides the close button left over from the
    // previous countdown.
    showSecondsLeft(seconds);
}

void RewardedVideoPanel::close() {
    if (built()) {
        root_->setActive(false);
    }
}

bool RewardedVideoPanel::isOpen() const {
    return built() && root_->activeSelf();
}

void RewardedVideoPanel::showSecondsLeft(float seconds) {
    if (!built()) {
        return;
    }
    const bool over = seconds <= 0.0F;
    countdown_->gameObject().setActive(!over);
    // Rounds up, so 4.2 shows 5 and 0.3 still shows 1; the 0 is never seen, because the text is
    // hidden by then.
    countdown_->setText(std::to_string(static_cast<int>(std::ceil(seconds))));
    close_->gameObject().setActive(over);
}

} // namespace engine
