#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/flow/MiniGameRegistry.h"
#include "tests/game/flow/ScreenDriver.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Rect;
using screens_test::ScreenDriver;
using testing_support::GameHarness;

// The phones every screen must suit: the default window, a notched tall phone with its insets, 4:3.
struct Phone {
    const char* name;
    engine::Screen screen;
};
const Phone phones[] = {
    {"540x960", {540, 960}},
    {"1170x2532", {1170, 2532, {.top = 141, .right = 0, .bottom = 102, .left = 0}}},
    {"1536x2048", {1536, 2048}},
};

constexpr float minimumButtonDp = 48.0F;
constexpr float minimumAlpha = 0.05F; // fainter than this a player does not see it

bool visible(const engine::Graphic& graphic) {
    return graphic.gameObject().activeInHierarchy() && graphic.enabled() &&
           graphic.effectiveAlpha() > minimumAlpha;
}

Rect rectOf(const engine::Component& component) {
    return component.gameObject().getComponent<engine::RectTransform>()->screenRect();
}

bool overlap(const Rect& a, const Rect& b) {
    constexpr float touching = 0.5F; // neighbours that share an edge do not overlap
    return a.x + touching < b.x + b.width && b.x + touching < a.x + a.width &&
           a.y + touching < b.y + b.height && b.y + touching < a.y + a.height;
}

bool inside(const Rect& inner, const Rect& outer) {
    constexpr float rounding = 1.0F;
    return inner.x >= outer.x - rounding && inner.y >= outer.y - rounding &&
           inner.x + inner.width <= outer.x + outer.width + rounding &&
           inner.y + inner.height <= outer.y + outer.height + rounding;
}

std::string describe(const engine::Component& component) {
    const Rect r = rectOf(component);
    std::string name = component.gameObject().name();
    if (const auto* text = component.gameObject().getComponent<engine::Text>()) {
        name += " \"" + text->text() + "\"";
    }
    return name + " at " + std::to_string(static_cast<int>(r.x)) + "," +
           std::to_string(static_cast<int>(r.y)) + " " + std::to_string(static_cast<int>(r.width)) + "x" +
           std::to_string(static_cast<int>(r.height));
}

bool contains(const Rect& r, engine::Vector2 point) {
    return point.x >= r.x && point.x <= r.x + r.width && point.y >= r.y && point.y <= r.y + r.height;
}

// The graphics a player sees: shown, not faded out, and not hidden behind an opaque picture drawn
// over their middle (a card over the screen below it), in drawing order.
std::vector<const engine::Graphic*> seen(engine::Scene& scene) {
    constexpr float opaque = 0.99F;
    const std::vector<engine::Graphic*> drawn = scene.system<engine::UiSystem>().drawList();
    std::vector<const engine::Graphic*> shown;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (!visible(*drawn[i])) {
            continue;
        }
        const engine::Vector2 middle = rectOf(*drawn[i]).center();
        const bool hidden = std::any_of(drawn.begin() + static_cast<std::ptrdiff_t>(i) + 1, drawn.end(),
                                        [&](const engine::Graphic* above) {
                                            return dynamic_cast<const engine::Image*>(above) != nullptr &&
                                                   visible(*above) && above->renderColor().a >= opaque &&
                                                   contains(rectOf(*above), middle);
                                        });
        if (!hidden) {
            shown.push_back(drawn[i]);
        }
    }
    return shown;
}

// What the player sees on the screen now: no two texts on top of each other, every button big
// enough for a finger, and nothing of either under a notch or a home indicator.
void expectReadableAndReachable(engine::Scene& scene, const std::string& where) {
    SCOPED_TRACE(where);
    const engine::Screen& screen = scene.screen();
    const Rect safe{static_cast<float>(screen.insets.left), static_cast<float>(screen.insets.bottom),
                    static_cast<float>(screen.safeWidth()), static_cast<float>(screen.safeHeight())};
    const float minimumButton = minimumButtonDp * screen.pixelsPerDp();
    std::vector<const engine::Text*> texts;
    for (const engine::Graphic* graphic : seen(scene)) {
        if (const auto* text = dynamic_cast<const engine::Text*>(graphic);
            text != nullptr && !text->text().empty()) {
            EXPECT_TRUE(inside(rectOf(*text), safe)) << describe(*text) << " leaves the safe area";
            for (const engine::Text* other : texts) {
                EXPECT_FALSE(overlap(rectOf(*text), rectOf(*other)))
                    << describe(*text) << " overlaps " << describe(*other);
            }
            texts.push_back(text);
        }
        if (const auto* button = graphic->gameObject().getComponent<engine::Button>();
            button != nullptr && button->interactable) {
            const Rect r = rectOf(*button);
            EXPECT_GE(std::min(r.width, r.height), minimumButton) << describe(*button) << " is under 48 dp";
            EXPECT_TRUE(inside(r, safe)) << describe(*button) << " leaves the safe area";
        }
    }
}

struct Rotated {
    int id;
    bool canLose; // board cleaning and the lockers are never lost
};

struct ScreenLayoutTest : ::testing::TestWithParam<Rotated> {};

// A fresh game on this phone with the mini-game's first level started; the waiting screen checked
// on the way when asked.
struct Round {
    GameHarness harness;
    ScreenDriver screens{harness};
    std::string where;

    Round(int id, const Phone& phone, bool checkWaiting)
        : harness(GameHarness::Options{.screen = phone.screen}),
          where(game::MiniGameRegistry::Instance().entry(id).name + " at " + phone.name + ", ") {
        screens.loop.playOnly(id);
        EXPECT_TRUE(screens.waitForFirstLevel()) << where;
        if (checkWaiting) {
            harness.seconds(1.0); // the screen's entrance animations
            expectReadableAndReachable(harness.scene(), where + "waiting");
        }
        EXPECT_TRUE(screens.startLevel()) << where;
        harness.seconds(0.5);
    }

    void check(const char* screen) { expectReadableAndReachable(harness.scene(), where + screen); }
};

TEST_P(ScreenLayoutTest, EveryScreenOfTheMiniGameIsReadableAndReachableOnEveryPhone) {
    const int id = GetParam().id;
    for (const Phone& phone : phones) {
        Round won(id, phone, true);
        won.check("playing");
        won.screens.loop.miniGameCompleted();
        won.harness.seconds(0.5);
        won.check("win banner");
        ASSERT_TRUE(won.harness.runUntil([&] { return won.screens.shown("MiniGameCompletedMenu"); }, 3.0));
        won.harness.seconds(1.0);
        won.check("win");
        if (!GetParam().canLose) {
            continue;
        }
        Round lost(id, phone, false);
        // With a video ready the mini-games that have one offer their second chance.
        lost.harness.runUntil([&] { return lost.screens.loop.videoAvailable; }, 5.0);
        lost.screens.loop.miniGameFailed();
        lost.harness.seconds(0.5);
        lost.check("loss banner");
        ASSERT_TRUE(lost.harness.runUntil([&] { return lost.screens.shown("MiniGameFailedMenu"); }, 3.0));
        lost.harness.seconds(2.5); // a second chance's decline button is up by now
        lost.check("loss");
        lost.harness.seconds(3.0); // and the offer has run out
        lost.check("loss after the offer");
    }
}

std::string idName(const ::testing::TestParamInfo<Rotated>& rotated) {
    return std::to_string(rotated.param.id);
}

// The nine mini-games of the rotation.
INSTANTIATE_TEST_SUITE_P(Rotation, ScreenLayoutTest,
                         ::testing::Values(Rotated{0, true}, Rotated{1, false}, Rotated{2, true},
                                           Rotated{3, true}, Rotated{4, false}, Rotated{5, true},
                                           Rotated{6, true}, Rotated{7, true}, Rotated{8, true}),
                         idName);

} // namespace
