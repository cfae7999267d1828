#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Sprites.h"

namespace game {

// The designer's values of the game's screens, in one place: colours, type sizes and the sizes of the
// recurring pieces, in canvas units of the portrait 1080 x 1920 reference screen.
//
// Pictures are the renderer's named shapes (engine/ui/Sprites.h); icons keep their own colours, so
// they are drawn white, or faded white for an empty slot.
struct ScreenStyle {
    static constexpr const char* rounded = engine::sprites::rounded;
    static constexpr const char* pill = engine::sprites::pill;
    static constexpr const char* circle = engine::sprites::circle;
    static constexpr const char* gear = engine::sprites::gear;
    static constexpr const char* play = engine::sprites::play;
    static constexpr const char* coin = engine::sprites::coin;
    static constexpr const char* heart = engine::sprites::heart;
    static constexpr const char* key = engine::sprites::key;
    static constexpr const char* star = engine::sprites::star;

    // Above the mini-games' own interface, below the ad panels.
    static constexpr int canvasSortOrder = 10;
    static constexpr int fpsSortOrder = 1000;

    // Palette: soft, friendly colours.
    static constexpr engine::Color sky = engine::Color::hex(0x8FD3F4);
    static constexpr engine::Color cream = engine::Color::hex(0xFFF8EC);
    static constexpr engine::Color ink = engine::Color::hex(0x3D3B4F);
    static constexpr engine::Color mutedInk = engine::Color::hex(0x8A879C);
    static constexpr engine::Color white = engine::Color::white();
    static constexpr engine::Color green = engine::Color::hex(0x5CC98B);
    static constexpr engine::Color orange = engine::Color::hex(0xFFA94D);
    static constexpr engine::Color blue = engine::Color::hex(0x5DA9E9);
    static constexpr engine::Color purple = engine::Color::hex(0x9B8CFF);
    static constexpr engine::Color coral = engine::Color::hex(0xFF7A7A);
    static constexpr engine::Color gold = engine::Color::hex(0xFFC93C);
    static constexpr engine::Color darkGold = engine::Color::hex(0xC98A00);
    static constexpr engine::Color grey = engine::Color::hex(0xC9C6D6);
    static constexpr engine::Color winRibbon = engine::Color::hex(0x7ED6A5);
    static constexpr engine::Color lossRibbon = engine::Color::hex(0xFF9A8B);
    static constexpr engine::Color backdrop = engine::Color::hex(0x1E1B2E, 0.55F);
    static constexpr engine::Color shadow = engine::Color::hex(0x1E1B2E, 0.25F);
    static constexpr engine::Color outline = engine::Color::hex(0x1E1B2E, 0.85F);
    static constexpr engine::Color unavailable = engine::Color::hex(0xFFFFFF, 0.6F);
    static constexpr engine::Color clear = engine::Color::hex(0xFFFFFF, 0.0F);
    static constexpr engine::Color emptySlot = engine::Color::hex(0xFFFFFF, 0.35F);
    static constexpr engine::Color pillBack = engine::Color::hex(0xFFF8EC, 0.92F);

    // Type sizes.
    static constexpr float titleFont = 160.0F;
    static constexpr float bannerFont = 110.0F;
    static constexpr float headingFont = 80.0F;
    static constexpr float levelFont = 80.0F;
    static constexpr float buttonFont = 60.0F;
    static constexpr float pairButtonFont = 52.0F;
    static constexpr float bodyFont = 48.0F;
    static constexpr float smallFont = 40.0F;
    static constexpr float badgeFont = 30.0F;

    // Recurring pieces. No button is less than a finger across: 48 dp where the canvas is smallest
    // for the screen, a 4:3 tablet showing the reference height (48 / 411 of 1536 pixels, 170 units).
    static constexpr float fingerTarget = 170.0F;
    static constexpr engine::Vector2 bigButton{640.0F, fingerTarget};
    static constexpr engine::Vector2 button{520.0F, fingerTarget};
    static constexpr engine::Vector2 pairButton{360.0F, fingerTarget};
    static constexpr engine::Vector2 menuButton{190.0F, 190.0F};
    static constexpr engine::Vector2 videoBadge{64.0F, 64.0F};
    static constexpr engine::Vector2 shadowOffset{0.0F, -10.0F};
    static constexpr float outlineWidth = 4.0F;
    static constexpr float cardWidth = 880.0F;
    // How far full-screen layers reach past the safe area, into the notch and home-indicator strips.
    static constexpr float bleed = 600.0F;
    static constexpr float topBarRowY = -105.0F; // from the top edge
    static constexpr float levelTextY = -300.0F; // from the top edge
    static constexpr float edgeMargin = 130.0F;  // menu buttons from the screen's sides
    static constexpr float bottomRowY = 150.0F;  // menu buttons from the bottom edge
};

} // namespace game
