/*
 * Checks two parts of interface drawing without opening a window: where a text picture sits in its
 * rectangle, and which shape a sprite name stands for. Text placement is given in fractions of the
 * rectangle, measured from its lower left corner.
 */
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "platform/sdl/SpriteShapes.h"
#include "platform/sdl/UiRenderer.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using engine::Vector2;
using platform::UiRenderer;

TEST(TextPlacement, AlignsThePictureInsideItsRectangle) {
    // A 100 x 20 picture in a 200 x 100 rectangle: a half across, a fifth up.
    struct Case {
        engine::Text::Alignment alignment;
        Vector2 origin;
    };
    using A = engine::Text::Alignment;
    // The picture takes 100 / 200 = 0.5 of the width and 20 / 100 = 0.2 of the height, which
    // leaves 0.5 and 0.8 free. Left, centre and right put 0, half or all of the free width before
    // it; lower, middle and upper do the same with the height.
    const Case cases[] = {
        {A::UpperLeft, {0.0F, 0.8F}},  {A::UpperCenter, {0.25F, 0.8F}},  {A::UpperRight, {0.5F, 0.8F}},
        {A::MiddleLeft, {0.0F, 0.4F}}, {A::MiddleCenter, {0.25F, 0.4F}}, {A::MiddleRight, {0.5F, 0.4F}},
        {A::LowerLeft, {0.0F, 0.0F}},  {A::LowerCenter, {0.25F, 0.0F}},  {A::LowerRight, {0.5F, 0.0F}},
    };
    for (const Case& c : cases) {
        const auto place =
            UiRenderer::placeText(static_cast<int>(c.alignment), {200.0F, 100.0F}, {100.0F, 20.0F});
        EXPECT_FLOAT_EQ(place.origin.x, c.origin.x) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(place.origin.y, c.origin.y) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(place.size.x, 0.5F);
        EXPECT_FLOAT_EQ(place.size.y, 0.2F);
    }
}

TEST(TextPlacement, ATextWiderThanItsRectangleOverhangsBothSidesWhenCentred) {
    const auto place = UiRenderer::placeText(static_cast<int>(engine::Text::Alignment::MiddleCenter),
                                             {100.0F, 50.0F}, {150.0F, 50.0F});
    // The free width is negative, 1 - 1.5 = -0.5, and half of it goes to each side. The picture is
    // neither shrunk nor pushed back inside.
    EXPECT_FLOAT_EQ(place.origin.x, -0.25F);
    EXPECT_FLOAT_EQ(place.size.x, 1.5F);
}

TEST(SpriteShapes, EveryNamedSpriteHasAShapeOfItsOwn) {
    namespace s = engine::sprites;
    const char* all[] = {s::rectangle, s::rounded, s::pill,  s::circle, s::ring,  s::shadow, s::glow,
                         s::gradient,  s::cross,   s::check, s::play,   s::arrow, s::gear,   s::coin,
                         s::heart,     s::key,     s::star,  s::lock,   s::chest};
    // A set drops duplicates, so two names sharing a shape make it smaller than the list. A name
    // without a shape falls back to the rectangle and is caught in the same way.
    std::set<int> shapes;
    for (const char* name : all) {
        shapes.insert(platform::SpriteShapes::shapeOf(name));
    }
    EXPECT_EQ(shapes.size(), std::size(all));
    EXPECT_EQ(platform::SpriteShapes::shapeOf(s::rectangle), platform::SpriteShapes::rectangle);
}

TEST(SpriteShapes, AnUnknownNameDrawsARectangleAndIsReportedOnce) {
    const engine::test::LogCapture log;
    EXPECT_EQ(platform::SpriteShapes::shapeOf("unicorn"), platform::SpriteShapes::rectangle);
    EXPECT_EQ(platform::SpriteShapes::shapeOf("unicorn"), platform::SpriteShapes::rectangle);
    // Both lookups fall back, but only the first may log; otherwise a sprite looked up again and
    // again would fill the log.
    EXPECT_EQ(log.count("'unicorn'"), 1);
}

} // namespace
