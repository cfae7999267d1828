/*
 * Builds the food models from primitive shapes and answers for their names and colours. A food is
 * known by its index, which selects both a row of the colour table and a builder function, so the
 * two lists must keep the same order. The model method makes a group under the given parent and
 * lets the chosen builder fill it with parts placed in the group's local space.
 */
#include "game/minigames/service/ServiceFoods.h"

#include "engine/core/GameObject.h"
#include "game/kit/Props.h"

#include <array>

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using Shape = Props::Shape;

namespace {

struct Food {
    const char* name;
    Color color;
};

// The index is the food number used throughout the mini-game. ServiceObject lays numbers 0 and 3
// on their side, so moving a row also means changing that test, the builder list and the foods[n]
// colours used below.
constexpr std::array<Food, ServiceFoods::count> foods{{
    {"Juice", Color::hex(0xFF9F1C)},
    {"Milk", Color::hex(0x5DA9E9)},
    {"Apple", Color::hex(0xE63946)},
    {"Corn", Color::hex(0xF4D35E)},
    {"Sandwich", Color::hex(0xD9A066)},
    {"Donut", Color::hex(0xFF8FB1)},
    {"Cupcake", Color::hex(0xB28DFF)},
    {"Burger", Color::hex(0x9C6644)},
}};

const Color white = Color::hex(0xF7F4EE);
const Color leaf = Color::hex(0x4CAF50);
const Color bread = Color::hex(0xE0B573);

// Juice and corn lie down on the tray, turned about z round their origin: they stand one radius to
// the side of it so that lying they rest on the tray instead of sinking into it.
void juice(Scene& scene, Transform* m) {
    // With the axis at x = r, the bottle spans x 0 to 0.32. A 90 degree turn about z maps x to
    // height, so the lying bottle spans heights 0 to 0.32.
    const float r = 0.16F;
    Props::shape(scene, m, "Bottle", Shape::Cylinder, {r, 0.28F, 0}, {2 * r, 0.28F, 2 * r}, foods[0].color);
    Props::shape(scene, m, "Label", Shape::Cylinder, {r, 0.28F, 0}, {2 * r + 0.02F, 0.1F, 2 * r + 0.02F},
                 white);
    // A cylinder's y size acts as half its height: the bottle ends at 0.28 + 0.28 = 0.56, which is
    // where the neck starts, at 0.64 - 0.08.
    Props::shape(scene, m, "Neck", Shape::Cylinder, {r, 0.64F, 0}, {0.14F, 0.08F, 0.14F}, foods[0].color);
    Props::shape(scene, m, "Cap", Shape::Cylinder, {r, 0.74F, 0}, {0.16F, 0.04F, 0.16F}, leaf);
}

void milk(Scene& scene, Transform* m) {
    Props::box(scene, m, "Carton", {0, 0.27F, 0}, {0.4F, 0.54F, 0.4F}, white);
    Props::box(scene, m, "Band", {0, 0.3F, 0}, {0.42F, 0.18F, 0.42F}, foods[1].color);
    // A square bar turned 45 degrees about x points an edge upwards as the gable. Half its
    // diagonal is about 0.14, so the peak lies near 0.72, inside the ridge that spans 0.67 to
    // 0.73.
    Props::shape(scene, m, "Roof", Shape::Box, {0, 0.58F, 0}, {0.4F, 0.2F, 0.2F}, white, {45.0F, 0, 0});
    Props::box(scene, m, "Ridge", {0, 0.7F, 0}, {0.4F, 0.06F, 0.06F}, foods[1].color);
}

void apple(Scene& scene, Transform* m) {
    Props::shape(scene, m, "Fruit", Shape::Sphere, {0, 0.27F, 0}, {0.54F, 0.5F, 0.54F}, foods[2].color);
    Props::shape(scene, m, "Stem", Shape::Cylinder, {0, 0.56F, 0}, {0.05F, 0.08F, 0.05F},
                 Color::hex(0x6B4226));
    Props::shape(scene, m, "Leaf", Shape::Sphere, {0.08F, 0.6F, 0}, {0.16F, 0.05F, 0.1F}, leaf,
                 {0, 0, 25.0F});
}

void corn(Scene& scene, Transform* m) {
    const float r = 0.14F;
    Props::shape(scene, m, "Cob", Shape::Capsule, {r, 0.4F, 0}, {2 * r, 0.38F, 2 * r}, foods[3].color);
    for (const float side : {-1.0F, 1.0F}) {
        // The husks mirror each other round the cob: side -1 sits at x 0.04 and tilts by 20
        // degrees, side 1 at x 0.24 by -20, so both tops lean outwards.
        Props::shape(scene, m, "Husk", Shape::Capsule, {r + side * 0.1F, 0.22F, 0}, {0.12F, 0.22F, 0.2F},
                     leaf, {0, 0, side * -20.0F});
    }
}

void sandwich(Scene& scene, Transform* m) {
    Props::shape(scene, m, "Bottom", Shape::RoundedBox, {0, 0.06F, 0}, {0.62F, 0.12F, 0.48F}, bread);
    // Lettuce and cheese are wider than the 0.62 bread so that their edges show; the tomato stays
    // just inside it.
    Props::box(scene, m, "Lettuce", {0, 0.15F, 0}, {0.68F, 0.05F, 0.54F}, leaf);
    Props::box(scene, m, "Tomato", {0, 0.2F, 0}, {0.6F, 0.05F, 0.46F}, Color::hex(0xE63946));
    Props::box(scene, m, "Cheese", {0, 0.25F, 0}, {0.64F, 0.04F, 0.5F}, Color::hex(0xFFD23F));
    Props::shape(scene, m, "Top", Shape::RoundedBox, {0, 0.33F, 0}, {0.62F, 0.12F, 0.48F}, bread);
}

void donut(Scene& scene, Transform* m) {
    Props::shape(scene, m, "Dough", Shape::Cylinder, {0, 0.09F, 0}, {0.66F, 0.09F, 0.66F}, bread);
    Props::shape(scene, m, "Icing", Shape::Cylinder, {0, 0.19F, 0}, {0.58F, 0.02F, 0.58F}, foods[5].color);
    // The hole is a dark disc, not an opening. Its top at 0.22 lies above the icing's top at 0.21,
    // otherwise the icing would cover it.
    Props::shape(scene, m, "Hole", Shape::Cylinder, {0, 0.2F, 0}, {0.2F, 0.02F, 0.2F}, Color::hex(0x8B5E3C));
    constexpr std::array<std::array<float, 2>, 4> sprinkles{
        {{0.2F, 0.05F}, {-0.05F, 0.2F}, {-0.2F, -0.05F}, {0.05F, -0.2F}}};
    for (const auto& at : sprinkles) {
        Props::box(scene, m, "Sprinkle", {at[0], 0.22F, at[1]}, {0.08F, 0.03F, 0.03F}, white);
    }
}

void cupcake(Scene& scene, Transform* m) {
    // The cone is turned upside down so that the cup narrows towards the tray.
    Props::shape(scene, m, "Cup", Shape::Cone, {0, 0.15F, 0}, {0.44F, 0.3F, 0.44F}, Color::hex(0x7FC8F8),
                 {180.0F, 0, 0});
    Props::shape(scene, m, "Frosting", Shape::Sphere, {0, 0.38F, 0}, {0.5F, 0.34F, 0.5F}, foods[6].color);
    Props::shape(scene, m, "Cherry", Shape::Sphere, {0, 0.6F, 0}, {0.14F, 0.14F, 0.14F},
                 Color::hex(0xE63946));
}

void burger(Scene& scene, Transform* m) {
    Props::shape(scene, m, "Bun", Shape::Cylinder, {0, 0.06F, 0}, {0.6F, 0.06F, 0.6F}, bread);
    Props::shape(scene, m, "Patty", Shape::Cylinder, {0, 0.17F, 0}, {0.64F, 0.06F, 0.64F}, foods[7].color);
    Props::box(scene, m, "Cheese", {0, 0.24F, 0}, {0.56F, 0.03F, 0.56F}, Color::hex(0xFFD23F));
    Props::shape(scene, m, "Lettuce", Shape::Cylinder, {0, 0.27F, 0}, {0.66F, 0.02F, 0.66F}, leaf);
    // The sphere spans heights 0.15 to 0.49, so its lower part is buried in the fillings and only
    // a dome shows.
    Props::shape(scene, m, "TopBun", Shape::Sphere, {0, 0.32F, 0}, {0.6F, 0.34F, 0.6F}, bread);
}

} // namespace

// An index outside 0 to 7 throws from at(); a negative one becomes a huge unsigned value and is
// rejected the same way.
const char* ServiceFoods::name(int food) {
    return foods.at(static_cast<std::size_t>(food)).name;
}

Color ServiceFoods::color(int food) {
    return foods.at(static_cast<std::size_t>(food)).color;
}

GameObject& ServiceFoods::model(Scene& scene, Transform& parent, int food) {
    GameObject& look = Props::group(scene, &parent, name(food));
    Transform* m = &look.transform();
    using Build = void (*)(Scene&, Transform*);
    // Entry n must build the food in row n of the table above, or a model would get another food's
    // name.
    constexpr std::array<Build, count> builds{&juice,    &milk,  &apple,   &corn,
                                              &sandwich, &donut, &cupcake, &burger};
    builds.at(static_cast<std::size_t>(food))(scene, m);
    return look;
}

} // namespace game
