/*
 * Supplies the furniture of the kid rooms and of the object shop as tables of models, each with a
 * price, a place and a list of primitive shapes. Small functions make the model lists; the three
 * accessors gather them into room, category and spot tables, built on the first call and then
 * shared by const reference. Positions in these tables serve as ids: a decoration's index becomes
 * the number of its shop entry, and a category's index lines up with the type of a spot. The
 * shop's flat pictures are computed from the same parts, so sizes, depths and part order count
 * there as well.
 */
#include "game/scene/KidRoomContent.h"

namespace game {

using engine::Color;
using Shape = Props::Shape;
using View = KidRoomContent::View;

namespace {

// Each of these shared colours is used by several models, so changing one recolours every model
// that names it, together with its picture in the shop. Colours written inline with Color::hex
// belong to a single part and can be changed alone. The ink here is separate from S::ink, which
// colours the text of the shop screens.
constexpr Color white = Color::hex(0xFFFFFF);
constexpr Color wood = Color::hex(0xC9935A);
constexpr Color lightWood = Color::hex(0xE0B07A);
constexpr Color ink = Color::hex(0x3D3B4F);
constexpr Color terracotta = Color::hex(0xD9644A);
constexpr Color leaf = Color::hex(0x4E9F45);
constexpr Color gold = Color::hex(0xF2C14E);
// Wall pieces take this as the z of their place, and their parts then step out of the wall with
// negative z. On the rocket poster the board is 0.06 thick, so its front is at -0.03; the hull at
// -0.05 with depth 0.05 reaches -0.075, and the window at -0.08 reaches -0.105. With less of a
// step, a detail would sink into the part behind it.
constexpr float wallZ = 4.86F; // just in front of the back wall

// Room 1, the bedroom: everything a first room needs, from a ball to the bed.
std::vector<KidRoomContent::Model> bedroom() {
    // Part positions are relative to the model's place, and floor pieces are built upward from y =
    // 0. For cylinders and capsules size.y is half the height: the chair's post is centred at 0.45
    // with size.y 0.45, so it spans 0 to 0.9 and meets the seat. For the other shapes it is the
    // full height. Parts at equal depth are drawn in list order in the picture, which is why the
    // ball's white stripe must follow the red sphere. The fourteen pieces cost 1780 coins
    // together. Keep their order, because the index is the object's number in the shop.
    return {
        {"Bed",
         230,
         {3.6F, 0, 2.6F},
         {{Shape::RoundedBox, {0, 0.45F, 0}, {2.4F, 0.6F, 4.0F}, Color::hex(0x7A5C8E)},
          {Shape::RoundedBox, {0, 0.85F, 0}, {2.2F, 0.3F, 3.8F}, white},
          {Shape::RoundedBox, {0, 1.0F, -0.5F}, {2.3F, 0.12F, 2.6F}, Color::hex(0xF28CA6)},
          {Shape::RoundedBox, {0, 1.1F, 1.4F}, {1.4F, 0.3F, 0.7F}, Color::hex(0xFFF6E6)},
          {Shape::RoundedBox, {0, 1.1F, 1.95F}, {2.4F, 1.6F, 0.2F}, Color::hex(0x7A5C8E)}}},
        {"Rug",
         60,
         {0.2F, 0, -0.8F},
         {{Shape::Cylinder, {0, 0.02F, 0}, {4.2F, 0.02F, 3.2F}, Color::hex(0x8CC7E8)},
          {Shape::Cylinder, {0, 0.05F, 0}, {2.8F, 0.02F, 2.0F}, Color::hex(0xFFF1A8)}},
         View::Top},
        {"Desk",
         170,
         {-3.2F, 0, 3.8F},
         {{Shape::RoundedBox, {0, 1.5F, 0}, {3.0F, 0.15F, 1.4F}, lightWood},
          {Shape::Box, {-1.35F, 0.75F, 0}, {0.15F, 1.5F, 1.2F}, wood},
          {Shape::Box, {1.35F, 0.75F, 0}, {0.15F, 1.5F, 1.2F}, wood},
          {Shape::Box, {-0.6F, 1.65F, 0}, {0.7F, 0.15F, 0.5F}, Color::hex(0x3E8ED0)},
          {Shape::Box, {-0.55F, 1.8F, 0.05F}, {0.6F, 0.15F, 0.45F}, Color::hex(0xE5484D)}}},
        {"Chair",
         90,
         {-3.0F, 0, 2.2F},
         {{Shape::Cylinder, {0, 0.45F, 0}, {0.12F, 0.45F, 0.12F}, ink},
          {Shape::RoundedBox, {0, 0.9F, 0}, {1.1F, 0.15F, 1.1F}, Color::hex(0x5BC0EB)},
          {Shape::RoundedBox, {0, 1.5F, 0.5F}, {1.1F, 1.1F, 0.12F}, Color::hex(0x5BC0EB)}}},
        {"Floor lamp",
         100,
         {5.2F, 0, -0.6F},
         {{Shape::Cylinder, {0, 0.05F, 0}, {0.8F, 0.05F, 0.8F}, ink},
          {Shape::Cylinder, {0, 1.4F, 0}, {0.1F, 1.4F, 0.1F}, ink},
          {Shape::Cone, {0, 3.0F, 0}, {1.0F, 0.8F, 1.0F}, gold}}},
        {"Bookshelf",
         260,
         {0.4F, 0, 4.5F},
         {{Shape::Box, {0, 1.6F, 0}, {2.4F, 3.2F, 0.6F}, wood},
          {Shape::Box, {0, 1.6F, -0.31F}, {2.2F, 3.0F, 0.02F}, Color::hex(0x8A5A3C)},
          {Shape::Box, {0, 1.05F, -0.35F}, {2.2F, 0.1F, 0.1F}, wood},
          {Shape::Box, {0, 2.15F, -0.35F}, {2.2F, 0.1F, 0.1F}, wood},
          {Shape::Box, {-0.5F, 1.45F, -0.4F}, {0.9F, 0.7F, 0.1F}, Color::hex(0x3E8ED0)},
          {Shape::Box, {0.5F, 2.55F, -0.4F}, {1.0F, 0.7F, 0.1F}, Color::hex(0xE5484D)},
          {Shape::Box, {0.3F, 0.45F, -0.4F}, {1.2F, 0.7F, 0.1F}, Color::hex(0xF2B134)}}},
        {"Teddy bear",
         130,
         {-1.8F, 0, -1.8F},
         {{Shape::Sphere, {0, 0.6F, 0}, {1.1F, 1.2F, 0.9F}, Color::hex(0xB07A4F)},
          {Shape::Sphere, {0, 1.45F, 0}, {0.85F, 0.8F, 0.8F}, Color::hex(0xB07A4F)},
          {Shape::Sphere, {-0.35F, 1.85F, 0}, {0.3F, 0.3F, 0.2F}, Color::hex(0x8A5A3C)},
          {Shape::Sphere, {0.35F, 1.85F, 0}, {0.3F, 0.3F, 0.2F}, Color::hex(0x8A5A3C)},
          {Shape::Sphere, {0, 1.35F, -0.38F}, {0.35F, 0.28F, 0.2F}, Color::hex(0xF1D6B0)}}},
        {"Ball",
         45,
         {0.2F, 0, -2.8F},
         {{Shape::Sphere, {0, 0.45F, 0}, {0.9F, 0.9F, 0.9F}, Color::hex(0xE5484D)},
          {Shape::Sphere, {0, 0.45F, 0}, {0.92F, 0.25F, 0.92F}, white}}},
        {"Blocks",
         75,
         {1.8F, 0, -1.6F},
         {{Shape::RoundedBox, {0, 0.35F, 0}, {0.7F, 0.7F, 0.7F}, Color::hex(0xF2B134)},
          {Shape::RoundedBox, {0.8F, 0.35F, 0}, {0.7F, 0.7F, 0.7F}, Color::hex(0x5BC0EB)},
          {Shape::RoundedBox, {0.4F, 1.0F, 0}, {0.6F, 0.6F, 0.6F}, Color::hex(0x8E6CCF)}}},
        {"Rocket poster",
         120,
         {-2.4F, 3.9F, wallZ},
         {{Shape::Box, {0, 0, 0}, {1.7F, 2.2F, 0.06F}, Color::hex(0x2E3A6E)},
          {Shape::Capsule, {0, -0.1F, -0.05F}, {0.45F, 0.55F, 0.05F}, white},
          {Shape::Cone, {0, 0.7F, -0.05F}, {0.45F, 0.45F, 0.05F}, Color::hex(0xE5484D)},
          {Shape::Sphere, {0, -0.1F, -0.08F}, {0.2F, 0.2F, 0.05F}, Color::hex(0x5BC0EB)},
          {Shape::Sphere, {-0.55F, 0.75F, -0.05F}, {0.12F, 0.12F, 0.05F}, gold}}},
        {"Wall clock",
         100,
         {3.0F, 4.4F, wallZ},
         {{Shape::Sphere, {0, 0, 0}, {1.2F, 1.2F, 0.12F}, Color::hex(0xF28CA6)},
          {Shape::Sphere, {0, 0, -0.04F}, {1.0F, 1.0F, 0.1F}, white},
          {Shape::Box, {0, 0.2F, -0.1F}, {0.07F, 0.4F, 0.03F}, ink},
          {Shape::Box, {0.15F, 0, -0.1F}, {0.3F, 0.07F, 0.03F}, ink}}},
        {"Toy box",
         150,
         {-5.0F, 0, 0.4F},
         {{Shape::RoundedBox, {0, 0.5F, 0}, {1.4F, 1.0F, 1.8F}, Color::hex(0x5CC98B)},
          {Shape::RoundedBox, {0, 1.05F, 0}, {1.5F, 0.15F, 1.9F}, Color::hex(0xF2B134)},
          {Shape::Sphere, {0.1F, 1.25F, 0.3F}, {0.4F, 0.4F, 0.4F}, Color::hex(0xE5484D)}}},
        {"Plant",
         90,
         {-5.0F, 0, -3.4F},
         {{Shape::Cylinder, {0, 0.35F, 0}, {0.8F, 0.35F, 0.8F}, terracotta},
          {Shape::Sphere, {0, 1.2F, 0}, {1.2F, 1.3F, 1.2F}, leaf},
          {Shape::Sphere, {0.3F, 1.8F, 0}, {0.7F, 0.7F, 0.7F}, Color::hex(0x6BBF59)}}},
        {"Beanbag",
         160,
         {3.4F, 0, -3.0F},
         {{Shape::Sphere, {0, 0.55F, 0}, {1.8F, 1.1F, 1.7F}, Color::hex(0xFF9A3C)},
          {Shape::Sphere, {0, 1.0F, 0.35F}, {1.4F, 0.9F, 0.9F}, Color::hex(0xFFB267)}}},
    };
}

// Room 2, the playroom: it opens once the bedroom is complete.
std::vector<KidRoomContent::Model> playroom() {
    // This list is as long as the bedroom's, fourteen pieces, so each shop entry has an object for
    // either room; the total price here is 3590 coins. The layers of the rainbow rug rise by 0.02
    // so that each smaller disc lies visibly on the one below: their tops are at 0.04, 0.06, 0.08
    // and 0.10. Both rugs ask for View::Top, because from the front they would be thin lines. The
    // moon lamp hangs: its place is the centre of the sphere at 4.4, and the cord runs from there
    // up 1.6 to 6.0.
    return {
        {"Play tent",
         380,
         {3.8F, 0, 2.8F},
         {{Shape::Cone, {0, 1.5F, 0}, {3.0F, 3.0F, 3.0F}, Color::hex(0xFF9A3C)},
          {Shape::Cone, {0, 0.9F, -0.7F}, {1.0F, 1.8F, 1.6F}, Color::hex(0x7A3E1C)},
          {Shape::Sphere, {0, 3.05F, 0}, {0.3F, 0.3F, 0.3F}, gold}}},
        {"Rainbow rug",
         150,
         {0.0F, 0, -0.8F},
         {{Shape::Cylinder, {0, 0.02F, 0}, {4.4F, 0.02F, 3.4F}, Color::hex(0xE5484D)},
          {Shape::Cylinder, {0, 0.04F, 0}, {3.4F, 0.02F, 2.6F}, Color::hex(0xF2B134)},
          {Shape::Cylinder, {0, 0.06F, 0}, {2.4F, 0.02F, 1.8F}, Color::hex(0x5CC98B)},
          {Shape::Cylinder, {0, 0.08F, 0}, {1.4F, 0.02F, 1.0F}, Color::hex(0x5DA9E9)}},
         View::Top},
        {"Rocking horse",
         320,
         {-2.4F, 0, -1.4F},
         {{Shape::RoundedBox, {0, 0.12F, 0}, {2.2F, 0.12F, 0.6F}, Color::hex(0xE5484D)},
          {Shape::Box, {-0.5F, 0.5F, 0}, {0.15F, 0.7F, 0.15F}, Color::hex(0x8A5A3C)},
          {Shape::Box, {0.5F, 0.5F, 0}, {0.15F, 0.7F, 0.15F}, Color::hex(0x8A5A3C)},
          {Shape::Sphere, {0, 1.0F, 0}, {1.6F, 0.7F, 0.6F}, Color::hex(0xC98A4B)},
          {Shape::Sphere, {0.85F, 1.5F, 0}, {0.55F, 0.7F, 0.45F}, Color::hex(0xC98A4B)},
          {Shape::Sphere, {0.65F, 1.75F, 0}, {0.25F, 0.4F, 0.2F}, Color::hex(0xF2B134)}}},
        {"Drum",
         180,
         {1.8F, 0, -2.4F},
         {{Shape::Cylinder, {0, 0.45F, 0}, {1.1F, 0.45F, 1.1F}, Color::hex(0xE5484D)},
          {Shape::Cylinder, {0, 0.92F, 0}, {1.15F, 0.03F, 1.15F}, white},
          {Shape::Cylinder, {0, 0.1F, 0}, {1.15F, 0.06F, 1.15F}, gold},
          {Shape::Cylinder, {0.2F, 1.3F, 0}, {0.06F, 0.35F, 0.06F}, lightWood}}},
        {"Toy train",
         260,
         {-0.6F, 0, -3.0F},
         {{Shape::RoundedBox, {0, 0.45F, 0}, {1.5F, 0.5F, 0.6F}, Color::hex(0x3E8ED0)},
          {Shape::RoundedBox, {-0.45F, 0.9F, 0}, {0.6F, 0.6F, 0.6F}, Color::hex(0xE5484D)},
          {Shape::Cylinder, {0.45F, 0.9F, 0}, {0.2F, 0.2F, 0.2F}, ink},
          {Shape::Sphere, {-0.45F, 0.2F, -0.32F}, {0.35F, 0.35F, 0.1F}, ink},
          {Shape::Sphere, {0.45F, 0.2F, -0.32F}, {0.35F, 0.35F, 0.1F}, ink}}},
        {"Globe",
         220,
         {-5.0F, 0, 3.8F},
         {{Shape::Cylinder, {0, 0.05F, 0}, {0.8F, 0.05F, 0.8F}, wood},
          {Shape::Cylinder, {0, 0.6F, 0}, {0.1F, 0.6F, 0.1F}, wood},
          {Shape::Sphere, {0, 1.65F, 0}, {1.2F, 1.2F, 1.2F}, Color::hex(0x5DA9E9)},
          {Shape::Sphere, {-0.2F, 1.85F, -0.25F}, {0.6F, 0.5F, 0.8F}, leaf}}},
        {"Piano",
         400,
         {-2.6F, 0, 4.3F},
         {{Shape::Box, {0, 1.0F, 0}, {2.6F, 2.0F, 0.8F}, ink},
          {Shape::Box, {0, 1.05F, -0.5F}, {2.4F, 0.12F, 0.35F}, white},
          {Shape::Box, {-0.9F, 0.4F, -0.3F}, {0.15F, 0.8F, 0.3F}, ink},
          {Shape::Box, {0.9F, 0.4F, -0.3F}, {0.15F, 0.8F, 0.3F}, ink},
          {Shape::Sphere, {0.6F, 2.15F, 0}, {0.35F, 0.3F, 0.35F}, gold}}},
        {"Easel",
         170,
         {5.0F, 0, -0.4F},
         {{Shape::Box, {-0.5F, 1.2F, 0}, {0.12F, 2.4F, 0.12F}, wood},
          {Shape::Box, {0.5F, 1.2F, 0}, {0.12F, 2.4F, 0.12F}, wood},
          {Shape::Box, {0, 1.7F, -0.1F}, {1.4F, 1.2F, 0.06F}, white},
          {Shape::Sphere, {-0.3F, 1.9F, -0.15F}, {0.35F, 0.35F, 0.05F}, Color::hex(0xE5484D)},
          {Shape::Sphere, {0.25F, 1.5F, -0.15F}, {0.4F, 0.4F, 0.05F}, Color::hex(0x5DA9E9)}}},
        {"Basketball hoop",
         240,
         {1.2F, 3.8F, wallZ},
         {{Shape::Box, {0, 0, 0}, {1.8F, 1.3F, 0.08F}, white},
          {Shape::Box, {0, -0.1F, -0.05F}, {0.7F, 0.5F, 0.02F}, Color::hex(0xE5484D)},
          {Shape::Cylinder, {0, -0.65F, -0.4F}, {0.9F, 0.03F, 0.8F}, Color::hex(0xFF7A1A)},
          {Shape::Sphere, {0.7F, -1.2F, -0.5F}, {0.5F, 0.5F, 0.5F}, Color::hex(0xFF9A3C)}}},
        {"Aquarium",
         350,
         {-5.1F, 0, -0.6F},
         {{Shape::Box, {0, 0.5F, 0}, {1.4F, 1.0F, 2.2F}, wood},
          {Shape::Box, {0, 1.55F, 0}, {1.3F, 1.1F, 2.1F}, Color::hex(0x9FDCF2)},
          {Shape::Sphere, {0.2F, 1.6F, -0.3F}, {0.3F, 0.22F, 0.4F}, Color::hex(0xFF7A1A)},
          {Shape::Sphere, {0.2F, 1.3F, 0.5F}, {0.25F, 0.2F, 0.35F}, gold}}},
        {"Telescope",
         300,
         {4.6F, 0, -3.4F},
         {{Shape::Box, {-0.35F, 0.7F, 0}, {0.1F, 1.4F, 0.1F}, ink},
          {Shape::Box, {0.35F, 0.7F, 0}, {0.1F, 1.4F, 0.1F}, ink},
          {Shape::Capsule, {0, 1.9F, 0}, {0.35F, 0.7F, 0.35F}, Color::hex(0x5DA9E9)},
          {Shape::Cylinder, {0, 2.6F, 0}, {0.45F, 0.06F, 0.45F}, gold}}},
        {"Star poster",
         140,
         {-1.4F, 3.9F, wallZ},
         {{Shape::Box, {0, 0, 0}, {1.8F, 1.8F, 0.06F}, Color::hex(0x1E2A55)},
          {Shape::Sphere, {-0.4F, 0.3F, -0.05F}, {0.3F, 0.3F, 0.05F}, gold},
          {Shape::Sphere, {0.35F, 0.45F, -0.05F}, {0.2F, 0.2F, 0.05F}, gold},
          {Shape::Sphere, {0.2F, -0.35F, -0.05F}, {0.45F, 0.45F, 0.05F}, Color::hex(0xFFF1A8)}}},
        {"Moon lamp",
         200,
         {0.4F, 4.4F, 1.2F},
         {{Shape::Cylinder, {0, 0.8F, 0}, {0.05F, 0.8F, 0.05F}, ink},
          {Shape::Sphere, {0, 0, 0}, {1.0F, 1.0F, 1.0F}, Color::hex(0xFFF1A8)},
          {Shape::Sphere, {0.25F, 0.15F, -0.42F}, {0.2F, 0.2F, 0.2F}, Color::hex(0xE8D98A)}}},
        {"Armchair",
         280,
         {-1.0F, 0, 1.6F},
         {{Shape::RoundedBox, {0, 0.5F, 0}, {1.8F, 0.6F, 1.4F}, Color::hex(0x8E6CCF)},
          {Shape::RoundedBox, {0, 1.2F, 0.6F}, {1.8F, 1.2F, 0.3F}, Color::hex(0x8E6CCF)},
          {Shape::RoundedBox, {-0.85F, 0.9F, 0}, {0.3F, 0.5F, 1.4F}, Color::hex(0x7457B5)},
          {Shape::RoundedBox, {0.85F, 0.9F, 0}, {0.3F, 0.5F, 1.4F}, Color::hex(0x7457B5)},
          {Shape::RoundedBox, {0, 0.9F, -0.1F}, {1.3F, 0.25F, 1.1F}, Color::hex(0xFFD6E8)}}},
    };
}

// Variants of category 0, whose spots stand on the floor. The index of a pet here is the number
// its entry in the object menu passes on a click, so changing the order changes which pet that
// click means.
std::vector<KidRoomContent::Model> pets() {
    // The empty place keeps a variant at the origin of whatever spot it stands on, since the
    // positions are listed in spots(). Faces point to negative z, toward the viewer: the puppy's
    // head is at -0.3 and its nose at -0.6, so the picture draws the nose last and it stays
    // visible.
    return {
        {"Cat",
         120,
         {},
         {{Shape::Sphere, {0, 0.4F, 0}, {0.7F, 0.7F, 0.9F}, Color::hex(0xF2B134)},
          {Shape::Sphere, {0, 0.95F, -0.2F}, {0.55F, 0.5F, 0.5F}, Color::hex(0xF2B134)},
          {Shape::Cone, {-0.17F, 1.25F, -0.2F}, {0.18F, 0.25F, 0.18F}, Color::hex(0xD98E1A)},
          {Shape::Cone, {0.17F, 1.25F, -0.2F}, {0.18F, 0.25F, 0.18F}, Color::hex(0xD98E1A)}}},
        {"Puppy",
         200,
         {},
         {{Shape::Sphere, {0, 0.45F, 0}, {0.8F, 0.8F, 1.1F}, Color::hex(0xB07A4F)},
          {Shape::Sphere, {0, 1.05F, -0.3F}, {0.6F, 0.55F, 0.6F}, Color::hex(0xB07A4F)},
          {Shape::Sphere, {-0.32F, 1.0F, -0.3F}, {0.18F, 0.4F, 0.15F}, Color::hex(0x6E4A2E)},
          {Shape::Sphere, {0.32F, 1.0F, -0.3F}, {0.18F, 0.4F, 0.15F}, Color::hex(0x6E4A2E)},
          {Shape::Sphere, {0, 0.98F, -0.6F}, {0.15F, 0.12F, 0.1F}, ink}}},
        {"Fish bowl",
         90,
         {},
         {{Shape::Cylinder, {0, 0.05F, 0}, {0.6F, 0.05F, 0.6F}, lightWood},
          {Shape::Sphere, {0, 0.5F, 0}, {0.9F, 0.85F, 0.9F}, Color::hex(0x9FDCF2)},
          {Shape::Sphere, {0.05F, 0.5F, -0.3F}, {0.3F, 0.2F, 0.1F}, Color::hex(0xFF7A1A)}}},
    };
}

// Variants of category 1, also for floor spots. Each category has three variants, the number that
// fits in the single row of the object menu.
std::vector<KidRoomContent::Model> plants() {
    // The pots follow the half-height rule of cylinders: the cactus pot is centred at 0.25 with
    // size.y 0.25, so it fills 0 to 0.5, and the capsule above it spans 0.4 to 1.4. That overlap
    // of 0.1 hides the joint between them; keep some of it when resizing either part.
    return {
        {"Cactus",
         70,
         {},
         {{Shape::Cylinder, {0, 0.25F, 0}, {0.6F, 0.25F, 0.6F}, terracotta},
          {Shape::Capsule, {0, 0.9F, 0}, {0.4F, 0.5F, 0.4F}, leaf},
          {Shape::Capsule, {0.3F, 1.0F, 0}, {0.18F, 0.25F, 0.18F}, leaf}}},
        {"Flowers",
         110,
         {},
         {{Shape::Cylinder, {0, 0.25F, 0}, {0.6F, 0.25F, 0.6F}, Color::hex(0x5DA9E9)},
          {Shape::Cylinder, {0, 0.8F, 0}, {0.06F, 0.35F, 0.06F}, leaf},
          {Shape::Sphere, {0, 1.2F, 0}, {0.6F, 0.5F, 0.5F}, Color::hex(0xF28CA6)},
          {Shape::Sphere, {0, 1.2F, -0.1F}, {0.22F, 0.22F, 0.22F}, gold}}},
        {"Little tree",
         180,
         {},
         {{Shape::Cylinder, {0, 0.3F, 0}, {0.7F, 0.3F, 0.7F}, terracotta},
          {Shape::Cylinder, {0, 0.9F, 0}, {0.12F, 0.4F, 0.12F}, Color::hex(0x8A5A3C)},
          {Shape::Sphere, {0, 1.6F, 0}, {1.1F, 1.0F, 1.1F}, leaf}}},
    };
}

// Variants of category 2. These are centred on the origin instead of standing on y = 0, because
// their spots give a point on the wall at the height where the middle should be.
std::vector<KidRoomContent::Model> wallArt() {
    // All parts are discs 0.06 deep, so they lie flat against the wall. The moon's crescent comes
    // from a dark disc placed 0.02 in front of the pale one. That dark disc is also part of the
    // outline: it reaches x = 0.7 while the pale one ends at 0.55, so the picture is fitted to a
    // width of 1.25, not 1.1.
    return {
        {"Sun",
         80,
         {},
         {{Shape::Sphere, {0, 0, 0}, {1.2F, 1.2F, 0.06F}, Color::hex(0xFFC93C)},
          {Shape::Sphere, {0, 0, -0.03F}, {0.8F, 0.8F, 0.06F}, Color::hex(0xFF9A3C)}}},
        {"Heart",
         120,
         {},
         {{Shape::Sphere, {-0.25F, 0.15F, 0}, {0.6F, 0.6F, 0.06F}, Color::hex(0xE5484D)},
          {Shape::Sphere, {0.25F, 0.15F, 0}, {0.6F, 0.6F, 0.06F}, Color::hex(0xE5484D)},
          {Shape::Sphere, {0, -0.15F, 0}, {0.55F, 0.65F, 0.06F}, Color::hex(0xE5484D)}}},
        {"Moon",
         160,
         {},
         {{Shape::Sphere, {0, 0, 0}, {1.1F, 1.1F, 0.06F}, Color::hex(0xFFF1A8)},
          {Shape::Sphere, {0.3F, 0.15F, -0.02F}, {0.8F, 0.8F, 0.06F}, Color::hex(0x1E2A55)}}},
    };
}

} // namespace

// The table is a function-local static, so it is made once, on first use, and the references
// handed out stay valid until the program ends. Callers may therefore call this inside loops
// without building the models again. Names are plain pointers, so they have to be string literals
// or something that lives as long.
const std::vector<KidRoomContent::Room>& KidRoomContent::rooms() {
    // Index 0 is the room that fills the first object list of a preview, and any other index goes
    // to the second list, so the interface is made for exactly two rooms; a third needs its own
    // list there first. The bedroom costs nothing to open, while the playroom is marked with level
    // 25 and 1000 coins.
    static const std::vector<Room> all{
        {"Bedroom", Color::hex(0xC99A6B), Color::hex(0xF6E3C7), Color::hex(0xF1D6B0), bedroom(), 1, 0},
        {"Playroom", Color::hex(0x9CC8A8), Color::hex(0xD9ECFA), Color::hex(0xC4E0F5), playroom(), 25, 1000},
    };
    return all;
}

// The order is a contract with spots() and with the object menu, which adds one group of pictures
// per category in this order. Add a category at the end and give it spots of the matching type.
const std::vector<KidRoomContent::Category>& KidRoomContent::categories() {
    // The index in this list is the type: 0 for pets, 1 for plants, 2 for wall art. The object
    // menu makes as many entries as the longest of these lists has variants.
    static const std::vector<Category> all{{"Pets", pets()}, {"Plants", plants()}, {"Wall art", wallArt()}};
    return all;
}

// Places where the player can put an object from the object shop. Type and number together must be
// unique, since they form the object's name: the row {1, 2, 1} is Spot2_1 in the second room.
const std::vector<KidRoomContent::Spot>& KidRoomContent::spots() {
    // Each room has one spot of each type, with number 0 in the first room and 1 in the second.
    // Types 0 and 1 have y = 0 and stand on the floor; type 2 uses wallZ and a height of 3.8 or
    // 4.6. A spot's type has to suit its place, or floor models would hang on the wall.
    static const std::vector<Spot> all{
        {0, 0, 0, {-3.6F, 0, -0.2F}}, {0, 1, 0, {5.3F, 0, 4.4F}},  {0, 2, 0, {-4.8F, 3.8F, wallZ}},
        {1, 0, 1, {1.6F, 0, 0.2F}},   {1, 1, 1, {-5.2F, 0, 2.0F}}, {1, 2, 1, {4.4F, 4.6F, wallZ}},
    };
    return all;
}

} // namespace game
