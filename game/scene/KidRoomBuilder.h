#pragma once

namespace engine {
class GameObject;
}

namespace game {

class CameraChangeView;

// Furnishes the kid's room that the shop shows and points the shop's camera view at it.
class KidRoomBuilder {
public:
    static void build(engine::GameObject& kidRoom, CameraChangeView& views);
};

} // namespace game
