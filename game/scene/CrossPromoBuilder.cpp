/*
 * Assembles the cross-promotion panel inside the safe area of a separate phone canvas. The
 * picture, the name, the button and its label are children of the panel, while the video player,
 * CrossManager and XPromoExample sit on the canvas object itself. A press on the button is passed
 * to CrossManager, and the manager is returned to the caller.
 */
#include "game/scene/CrossPromoBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/video/VideoPlayer.h"
#include "game/kit/ScreenKit.h"
#include "game/services/CrossManager.h"
#include "game/services/XPromoExample.h"

namespace game {

using engine::Color;
using engine::Ui;

namespace {

// Layout in canvas units (1080 x 1920): at the right under the level hint, clear of the play area
// at the bottom where the mini-games take their touches.
constexpr engine::Vector2 panelPosition{-250.0F, -680.0F}; // from the top-right corner
constexpr engine::Vector2 panelSize{440.0F, 350.0F};
// The video is centred across the 440-wide panel, which leaves 20 units on each side. Of the
// panel's 350 units of height it takes 225, so 125 remain for the margins and the row with the
// name and the button.
constexpr engine::Vector2 videoSize{400.0F, 225.0F};
const Color panelColor = Color::hex(0x1B2A41, 0.85F);

} // namespace

CrossManager& CrossPromoBuilder::build(engine::Scene& scene) {
    engine::Canvas& canvas = ScreenKit::phoneCanvas(scene, CrossManager::canvasName, sortOrder);
    engine::GameObject& root = canvas.gameObject();
    engine::Transform& panel =
        Ui::createImage(ScreenKit::safeArea(canvas), "Panel", Ui::at({1.0F, 1.0F}, panelPosition, panelSize),
                        panelColor, "rounded")
            .transform();
    Ui::createPanel(panel, "Video", Ui::at({0.5F, 1.0F}, {0.0F, -135.0F}, videoSize))
        .gameObject()
        .addComponent<engine::RawImage>();
    Ui::createText(panel, "Game Name", Ui::at({0.0F, 0.0F}, {130.0F, 50.0F}, {230.0F, 64.0F}), "", 30.0F,
                   Color::white(), engine::Text::Alignment::MiddleLeft);
    engine::Button& button =
        Ui::createButton(panel, "Fake Button", Ui::at({1.0F, 0.0F}, {-105.0F, 50.0F}, {170.0F, 66.0F}),
                         Color::hex(0x2ECC71), "rounded");
    Ui::createText(button.transform(), "Play Text", Ui::stretch(), "", 30.0F).bold = true;
    root.addComponent<engine::VideoPlayer>();
    CrossManager& manager = root.addComponent<CrossManager>();
    root.addComponent<XPromoExample>();
    // The listener captures nothing and looks the manager up at each press, so it holds no
    // reference that could outlive the manager.
    button.onClick.addListener([] { CrossManager::Instance().OnFireButtonPressed(); });
    return manager;
}

} // namespace game
