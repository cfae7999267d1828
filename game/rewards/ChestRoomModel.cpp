#include "game/rewards/ChestRoomModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/kit/Props.h"
#include "game/kit/ScreenStyle.h"
#include "game/rewards/Chest.h"

#include <string>

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Shape = Props::Shape;

namespace {

const Color floorColor = Color::hex(0x4B3A78);
const Color wallColor = Color::hex(0x2E2350);
constexpr Color coinColor = ScreenStyle::gold;
constexpr Color coinEdge = ScreenStyle::darkGold;

constexpr float spacing = 1.45F;  // between chest centres, across and back
constexpr float pitch = -52.0F;   // the floor tilts towards the camera: the view from a little above
constexpr float stageDrop = 0.8F; // the room's floor sits below the camera's eye line
constexpr float wallBack = 3.6F;  // from the floor's centre to the wall, away from the camera

// A pile of coins beside the chests, for the treasure room's look.
void coinPile(engine::Scene& scene, Transform& stage, Vector3 at, int coins) {
    GameObject& pile = Props::group(scene, &stage, "CoinPile", at);
    for (int i = 0; i < coins; ++i) {
        const auto n = static_cast<float>(i);
        Props::shape(scene, &pile.transform(), "Coin", Shape::Cylinder,
                     {0.06F * static_cast<float>(i % 2), 0.03F + n * 0.06F, 0.0F}, {0.34F, 0.03F, 0.34F},
                     i % 3 == 2 ? coinEdge : coinColor);
    }
}

// The wall stands upright as the camera sees it (on the tilted floor it would hang over the chests
// and shade them); the floor runs into it.
void scenery(engine::Scene& scene, Transform& room, Transform& stage, float depth) {
    Props::shape(scene, &stage, "Floor", Shape::Plane, {0, 0, 0}, {3.0F, 1.0F, 3.0F}, floorColor);
    Props::box(scene, &room, "Wall", {0, 0, depth + wallBack}, {60.0F, 40.0F, 0.2F}, wallColor);
    coinPile(scene, stage, {-2.7F, 0, 1.2F}, 5);
    coinPile(scene, stage, {2.75F, 0, 0.4F}, 4);
    coinPile(scene, stage, {2.5F, 0, 2.3F}, 6);
}

} // namespace

ChestRoomModel::Room ChestRoomModel::build(engine::Scene& scene, Transform* camera, const char* name,
                                           int chestCount, const char* chestName, const char* buttonName,
                                           float depth) {
    GameObject& room = Props::group(scene, camera, name);
    GameObject& stage =
        Props::group(scene, &room.transform(), "Stage", {0, -stageDrop, depth}, {pitch, 0, 0});
    scenery(scene, room.transform(), stage.transform(), depth);
    const int rows = (chestCount + columns - 1) / columns;
    Room built{room, {}};
    for (int i = 0; i < chestCount; ++i) {
        const float x = (static_cast<float>(i % columns) - static_cast<float>(columns - 1) * 0.5F) * spacing;
        const float z = (static_cast<float>(rows - 1) * 0.5F - static_cast<float>(i / columns)) * spacing;
        const std::string chest = chestName + std::to_string(i);
        built.chests.push_back(
            ChestModel::build(scene, stage.transform(), chest.c_str(), buttonName, {x, 0, z}));
        built.chests.back().chest.number = i;
    }
    return built;
}

} // namespace game
