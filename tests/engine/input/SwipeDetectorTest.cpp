/*
 * Plays pointer paths through Input into a SwipeDetector and compares the swipes that come out
 * with those expected. play() turns a path into frames, one point each, and asks the detector once
 * a frame, as a game would. A table of paths covers the threshold, the choice of direction,
 * repeats, judging on release and scaled units. Two further tests cover the exact angle limit and
 * a press the detector missed.
 */
#include "engine/input/SwipeDetector.h"

#include "engine/input/Input.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Input;
using engine::Swipe;
using engine::SwipeDetector;
using engine::SwipeDirection;
using engine::Vector2;
using Judging = SwipeDetector::Judging;
using Repeat = SwipeDetector::Repeat;

// The touch path of the train taxi: 20 pixels, judged on every move, again after every 20 pixels.
constexpr SwipeDetector::Rule dragging{20.0F, 1.0F, 1.0F, Judging::WhileHeld, Repeat::EveryThreshold};
// The pointer paths of the train games: any length, on release, within 30 degrees of an axis.
constexpr SwipeDetector::Rule flicking{0.0F, 1.0F, 0.5F, Judging::OnRelease, Repeat::OncePerPress};

struct Expected {
    SwipeDirection direction;
    Vector2 start;
    float distance;
};

// The name also serves as the test's name, so it may hold only letters, digits and underscores.
struct SwipeCase {
    std::string name;
    SwipeDetector::Rule rule;
    std::vector<Vector2> path; // pressed at the first point, moved through the rest, released at the last
    std::vector<Expected> swipes;
};

std::ostream& operator<<(std::ostream& out, const SwipeCase& c) {
    return out << c.name;
}

// One frame per point, the detector asked once a frame.
std::vector<Swipe> play(const SwipeDetector::Rule& rule, const std::vector<Vector2>& path) {
    // Input and detector are new for every path, so no press or starting point is carried from one
    // case to the next.
    Input input;
    SwipeDetector detector(rule);
    std::vector<Swipe> seen;
    // The detector reads the state that beginFrame() has just set, so the order matters. It gives
    // at most one swipe per call.
    const auto frame = [&] {
        input.beginFrame();
        if (const auto swipe = detector.update(input)) {
            seen.push_back(*swipe);
        }
    };
    // The path must have at least one point. The press gets a frame to itself, so the detector
    // sees where the finger went down before it moves.
    input.pressPointer(path.front());
    frame();
    for (std::size_t i = 1; i < path.size(); ++i) {
        input.movePointer(path[i]);
        frame();
    }
    input.releasePointer(path.back());
    frame();
    // One more frame after the release, to catch a swipe that is reported late or twice.
    frame();
    return seen;
}

// Travel of `length` pixels at `degrees` counter-clockwise from the right.
Vector2 heading(float degrees, float length) {
    const float radians = degrees * 3.14159265F / 180.0F;
    return {std::cos(radians) * length, std::sin(radians) * length};
}

class SwipeDetectorTest : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeDetectorTest, RecognisesTheSwipesOfAPath) {
    const SwipeCase& c = GetParam();
    const std::vector<Swipe> seen = play(c.rule, c.path);
    // Stops here when the counts differ, because the loop indexes both lists.
    ASSERT_EQ(seen.size(), c.swipes.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].direction, c.swipes[i].direction) << "swipe " << i;
        EXPECT_EQ(seen[i].start, c.swipes[i].start) << "swipe " << i;
        EXPECT_NEAR(seen[i].distance, c.swipes[i].distance, 1e-4F) << "swipe " << i;
    }
}

const Vector2 o{300.0F, 500.0F};
// About (32.1, 38.3). The part across the vertical is 32.1 / 50 = 0.64, too much for the limit of
// 0.5 in flicking, while dragging has a limit of 1 and takes the longer axis, upwards.
const Vector2 fortyOffVertical = heading(50.0F, 50.0F);

// When a swipe may repeat, the point where it was recognised becomes the start of the next. In the
// rearmed case the first two swipes end at 25 and 50 to the right; the step to 60 adds only 10,
// and the point (60, 30) is then (10, 30) from the last start, so it gives Up with distance 30.
// The rule's second number divides pixels into units: with 2, 39 pixels are 19.5 and stay below
// 20, while 50 pixels are reported as 25.
INSTANTIATE_TEST_SUITE_P(
    Paths, SwipeDetectorTest,
    ::testing::Values(
        SwipeCase{
            "below_the_threshold_nothing", dragging, {o, o + Vector2{12, 0}, o + Vector2{19.5F, 3}}, {}},
        SwipeCase{"exactly_the_threshold_nothing", dragging, {o, o + Vector2{0, -20}}, {}},
        SwipeCase{
            "past_the_threshold", dragging, {o, o + Vector2{0, -20.5F}}, {{SwipeDirection::Down, o, 20.5F}}},
        SwipeCase{"diagonal_goes_by_the_longer_axis",
                  dragging,
                  {o, o + Vector2{-24, 25}},
                  {{SwipeDirection::Up, o, 25}}},
        SwipeCase{"equal_travel_nothing", dragging, {o, o + Vector2{-30, -30}}, {}},
        SwipeCase{"rearmed_after_every_threshold",
                  dragging,
                  {o, o + Vector2{25, 0}, o + Vector2{50, 0}, o + Vector2{60, 0}, o + Vector2{60, 30}},
                  {{SwipeDirection::Right, o, 25},
                   {SwipeDirection::Right, o + Vector2{25, 0}, 25},
                   {SwipeDirection::Up, o + Vector2{50, 0}, 30}}},
        SwipeCase{"one_per_press",
                  {20.0F, 1.0F, 1.0F, Judging::WhileHeld, Repeat::OncePerPress},
                  {o, o + Vector2{25, 0}, o + Vector2{50, 0}, o + Vector2{60, 30}},
                  {{SwipeDirection::Right, o, 25}}},
        SwipeCase{"on_release_only_the_whole_travel",
                  {20.0F, 1.0F, 1.0F, Judging::OnRelease, Repeat::EveryThreshold},
                  {o, o + Vector2{-50, 0}, o + Vector2{-45, 30}},
                  {{SwipeDirection::Left, o, 45}}},
        SwipeCase{"no_minimum_on_release",
                  flicking,
                  {o, o + Vector2{0.5F, -0.1F}},
                  {{SwipeDirection::Right, o, 0.5F}}},
        SwipeCase{"no_minimum_still_needs_travel", flicking, {o}, {}},
        SwipeCase{"no_minimum_judges_nothing_while_held",
                  flicking,
                  {o, o + Vector2{0, 80}, o + Vector2{0, -5}},
                  {{SwipeDirection::Down, o, 5}}},
        SwipeCase{"forty_degrees_off_vertical_not_within_thirty", flicking, {o, o + fortyOffVertical}, {}},
        SwipeCase{"forty_degrees_off_vertical_is_vertical_by_the_longer_axis",
                  dragging,
                  {o, o + fortyOffVertical},
                  {{SwipeDirection::Up, o, fortyOffVertical.y}}},
        SwipeCase{"canvas_units_below_the_threshold",
                  {20.0F, 2.0F, 1.0F, Judging::WhileHeld, Repeat::OncePerPress},
                  {o, o + Vector2{39, 0}},
                  {}},
        SwipeCase{"canvas_units_past_the_threshold",
                  {20.0F, 2.0F, 1.0F, Judging::WhileHeld, Repeat::OncePerPress},
                  {o, o + Vector2{50, 0}},
                  {{SwipeDirection::Right, o, 25}}}),
    [](const ::testing::TestParamInfo<SwipeCase>& param) { return param.param.name; });

TEST(SwipeDetector, ExactlyThirtyDegreesOffAnAxisIsNoSwipe) {
    // From the origin, so the travel is exactly this one, whose normalised part across is one half.
    const Vector2 travel{std::sqrt(3.0F) * 40.0F, 40.0F};
    // Checks the test's own premise: 40 / 80 has to come out as exactly 0.5 in floating point, or
    // the next line would not be testing the limit.
    ASSERT_EQ(travel.y / travel.magnitude(), 0.5F);
    EXPECT_TRUE(play(flicking, {{}, travel}).empty());
    // Slightly flatter, the part across is about 0.499, so the limit itself is excluded and
    // anything below it counts.
    EXPECT_EQ(play(flicking, {{}, {travel.x, 39.9F}}).size(), 1U);
}

TEST(SwipeDetector, APressItDidNotSeeGivesNoSwipe) {
    Input input;
    input.pressPointer(o);
    input.beginFrame();
    // Created after the frame with the press, so it never sees the pointer go down. The later
    // travel of 60 pixels is three times the threshold, yet without a known start it must not be
    // judged.
    SwipeDetector detector(dragging);
    input.movePointer(o + Vector2{60, 0});
    input.beginFrame();
    EXPECT_FALSE(detector.update(input));
    input.releasePointer(o + Vector2{60, 0});
    input.beginFrame();
    EXPECT_FALSE(detector.update(input));
}

} // namespace
