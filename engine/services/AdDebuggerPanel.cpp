/*
 * Builds a hidden overlay once and afterwards only switches its root object on and off. build()
 * must come before open(), which does nothing without a root. The report text is replaced on each
 * opening, and the close button leads back to close().
 */
#include "engine/services/AdDebuggerPanel.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace engine {

namespace {
constexpr Color backdropColor = Color(0.0F, 0.0F, 0.0F, 0.85F);
constexpr Color closeColor = Color(0.35F, 0.35F, 0.40F);
} // namespace

void AdDebuggerPanel::build(Scene& scene, int sortOrder) {
    if (built()) {
        return;
    }
    Canvas& canvas = Ui::createCanvas(scene, "AdDebuggerCanvas", sortOrder);
    Transform& top = canvas.transform();
    Ui::createImage(top, "DebuggerBackdrop", Ui::stretch(), backdropColor);
    Ui::createText(top, "DebuggerTitle", Ui::at({0.5F, 0.85F}, {}, {960.0F, 100.0F}), "Ad mediation debugger",
                   56.0F)
        .bold = true;
    // Left blank here because open() supplies the report.
    report_ = Ui::createText(top, "DebuggerReport", Ui::at({0.5F, 0.55F}, {}, {960.0F, 800.0F}), "", 40.0F,
                             Color::white(), Text::Alignment::UpperLeft);
    close_ = Ui::createButton(top, "DebuggerClose", Ui::at({0.5F, 0.15F}, {}, {420.0F, 130.0F}), closeColor,
                              "rounded");
    Ui::createText(close_->transform(), "DebuggerCloseLabel", Ui::stretch(), "Close", 56.0F);
    // The listener holds this panel's address, so the panel must stay in place for as long as the
    // button can be clicked.
    close_->onClick.addListener([this] { close(); });
    root_ = canvas.gameObject();
    root_->setActive(false);
    scene.awakePending();
}

void AdDebuggerPanel::open(const std::string& report) {
    if (!built()) {
        return;
    }
    // The text is set before the root is shown, so an earlier report is not displayed first.
    report_->setText(report);
    root_->setActive(true);
}

void AdDebuggerPanel::close() {
    if (built()) {
        root_->setActive(false);
    }
}

bool AdDebuggerPanel::isOpen() const {
    return built() && root_->activeSelf();
}

} // namespace engine
