/*
 * Checks at several screen sizes that the sort-it chalkboard lies wholly on the screen and that no
 * visible piece of the interface covers it. The test brings the game to a running level in the
 * right room, projects the board's frame into pixels with the main camera, and compares that
 * rectangle with the screen and with the rectangle of each graphic found. Three helpers do the
 * projecting, the visibility check and the overlap check.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/MiniGameId.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/inactive/sortit/SortItManager.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// The board's frame as the camera shows it, in screen pixels.
Rect onScreen(engine::Scene& scene, const engine::MeshRenderer& frame) {
    const engine::Camera& camera = *engine::Camera::main(scene);
    const engine::Bounds box = frame.worldBounds();
    // The limits start inside out, so the first corner replaces both. Four corners of one face of
    // the box, at its lowest z, are then projected and the rectangle grows to hold them.
    Vector2 lo{1e9F, 1e9F};
    Vector2 hi{-1e9F, -1e9F};
    for (const float x : {box.min().x, box.max().x}) {
        for (const float y : {box.min().y, box.max().y}) {
            const Vector3 at = camera.worldToScreenPoint({x, y, box.min().z});
            lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
            hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
        }
    }
    return Rect::fromMinMax(lo, hi);
}

// Drawn: not see-through, and on a canvas that is switched on (the promotion's is off in play).
bool shown(const engine::Graphic& graphic) {
    // Climbs from the graphic to the root, because a canvas switched off anywhere above it hides
    // it too.
    for (const engine::Transform* t = &graphic.transform(); t != nullptr; t = t->parent()) {
        if (const auto* canvas = t->gameObject().getComponent<engine::Canvas>();
            canvas && !canvas->enabled()) {
            return false;
        }
    }
    return graphic.renderColor().a > 0.01F;
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one ending at x = 10
// and one starting there give 10 < 10, which is false.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

struct ScreenCase {
    int width;
    int height;
};

struct SortItRoom : ::testing::TestWithParam<ScreenCase> {};

TEST_P(SortItRoom, TheChalkboardShowsWholeAndClearOfTheInterface) {
    const ScreenCase c = GetParam();
    testing_support::GameHarness harness;
    // The size is set before the first frame the test runs, and well before the level is prepared
    // and measured.
    harness.scene().screen().width = c.width;
    harness.scene().screen().height = c.height;
    game::MiniGamesManager& loop = game::MiniGamesManager::Instance();
    loop.playOnly(game::SortIt);
    ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
    // The room is chosen before prepareMiniGame, which then sets up the level with it.
    game::SortItManager::Instance().levelPlaygroundType = 0; // the classroom
    loop.prepareMiniGame();
    harness.seconds(1.0);
    harness.tap({20.0F, 20.0F});
    // Gives the interface time to change over from waiting to play before it is measured.
    harness.seconds(0.5);
    ASSERT_TRUE(game::SortItManager::Instance().playing);

    const engine::GameObject* chalkboard = harness.scene().find("Chalkboard");
    ASSERT_NE(chalkboard, nullptr);
    ASSERT_TRUE(chalkboard->activeInHierarchy());
    const engine::Transform* frame = chalkboard->transform().find("Frame");
    ASSERT_NE(frame, nullptr);
    const Rect board = onScreen(harness.scene(), *frame->gameObject().getComponent<engine::MeshRenderer>());
    const Rect screen{0.0F, 0.0F, static_cast<float>(c.width), static_cast<float>(c.height)};
    EXPECT_GE(board.x, screen.x);
    EXPECT_GE(board.y, screen.y);
    EXPECT_LE(board.max().x, screen.max().x);
    EXPECT_LE(board.max().y, screen.max().y);
    for (const engine::Graphic* graphic : harness.scene().findObjectsOfType<engine::Graphic>()) {
        const Rect drawn = graphic->rectTransform()->screenRect();
        // A graphic larger than half the screen counts as a backdrop and may lie over the board.
        // At 540 by 960 the limit is 259200 square pixels.
        const bool panel = drawn.width * drawn.height > screen.width * screen.height * 0.5F;
        if (!panel && shown(*graphic)) {
            EXPECT_FALSE(overlap(drawn, board)) << graphic->gameObject().name() << " covers the chalkboard";
        }
    }
}

// Three portrait shapes, with width to height of about 0.56, 0.46 and 0.75. The narrow one leaves
// the least room at the sides, the wide one the least above and below in proportion.
INSTANTIATE_TEST_SUITE_P(Screens, SortItRoom,
                         ::testing::Values(ScreenCase{540, 960}, ScreenCase{1170, 2532},
                                           ScreenCase{1536, 2048}));

} // namespace
