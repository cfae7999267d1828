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
#include "game/services/CrossManager.h"

namespace game {

using engine::Color;
using engine::Ui;

namespace {

// Layout in canvas units (1080 x 1920), between the level title and the bottom buttons.
constexpr engine::Vector2 panelPosition{0.0F, 560.0F}; // from the bottom centre
constexpr engine::Vector2 panelSize{520.0F, 400.0F};
constexpr engine::Vector2 videoSize{480.0F, 270.0F};
const Color panelColor = Color::hex(0x1B2A41, 0.85F);

} // namespace

CrossManager& CrossPromoBuilder::build(engine::Scene& scene) {
    engine::Canvas& canvas = Ui::createCanvas(scene, CrossManager::canvasName, sortOrder);
    engine::GameObject& root = canvas.gameObject();
    engine::Transform& panel =
        Ui::createImage(root.transform(), "Panel", Ui::at({0.5F, 0.0F}, panelPosition, panelSize), panelColor,
                        "rounded")
            .transform();
    Ui::createPanel(panel, "Video", Ui::at({0.5F, 1.0F}, {0.0F, -160.0F}, videoSize))
        .gameObject()
        .addComponent<engine::RawImage>();
    Ui::createText(panel, "Game Name", Ui::at({0.0F, 0.0F}, {150.0F, 58.0F}, {260.0F, 70.0F}), "", 34.0F,
                   Color::white(), engine::Text::Alignment::MiddleLeft);
    engine::Button& button =
        Ui::createButton(panel, "Fake Button", Ui::at({1.0F, 0.0F}, {-120.0F, 58.0F}, {200.0F, 76.0F}),
                         Color::hex(0x2ECC71), "rounded");
    Ui::createText(button.transform(), "Play Text", Ui::stretch(), "", 34.0F).bold = true;
    root.addComponent<engine::VideoPlayer>();
    CrossManager& manager = root.addComponent<CrossManager>();
    button.onClick.addListener([] { CrossManager::Instance().OnFireButtonPressed(); });
    return manager;
}

} // namespace game
