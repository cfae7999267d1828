#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class CameraChangeView;
class Menus;

// Builds the kid rooms that the shop shows, their decoration objects and object-shop spots, the
// managers of both shops with their prices and colours, and the shop's interface (through
// KidRoomShopBuilder); points the shop's camera view at the rooms.
//
// Objects tests reach by name: Room0, Room1, Decoration0_<n> / Decoration1_<n> (the objects of
// room 1 / room 2), Spot<type>_<number> with its AddMarker, and the interface of KidRoomShopBuilder.
class KidRoomBuilder {
public:
    static void build(engine::GameObject& kidRoom, engine::Transform& shopInterface, Menus& menus,
                      CameraChangeView& views);
};

} // namespace game
