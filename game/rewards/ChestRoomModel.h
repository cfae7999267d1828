#pragma once

#include "game/rewards/ChestModel.h"

#include <vector>

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace game {

// A chest room's 3D set: a treasure room floor and wall with the chests in rows on it, seen from a
// little above. The chest view keeps the camera where the level left it, so the room rides on the
// camera and stands in front of it wherever that is.
class ChestRoomModel {
public:
    static constexpr int columns = 3;

    struct Room {
        engine::GameObject& room;
        std::vector<ChestModel::Built> chests; // index = chest number, row by row from the back
    };

    // Chests named `chestName` + number, their buttons `buttonName`; `depth` moves the whole room
    // away from the camera so that more rows fit.
    static Room build(engine::Scene& scene, engine::Transform* camera, const char* name, int chestCount,
                      const char* chestName, const char* buttonName, float depth);
};

} // namespace game
