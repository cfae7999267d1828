#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/kit/Props.h"

#include <vector>

namespace game {

// What the kid rooms and the object shop are furnished with: each model is a list of primitives,
// and its interface picture is drawn from the same list, so a model and its picture never disagree.
struct KidRoomContent {
    struct Part {
        Props::Shape shape;
        engine::Vector3 at;
        engine::Vector3 size;
        engine::Color color;
    };
    // How the picture looks at the model: from the front, or from above for flat floor pieces.
    enum class View { Front, Top };
    struct Model {
        const char* name;
        float price;
        engine::Vector3 place; // in the room, or on the spot
        std::vector<Part> parts;
        View view = View::Front;
    };
    struct Room {
        const char* name;
        engine::Color floor;
        engine::Color walls;
        engine::Color sideWall;
        std::vector<Model> decorations;
        int unlockLevel; // shown on the locked room's button
        int unlockPrice; // coins that open the room once the room before it is complete
    };
    struct Category {
        const char* name;
        std::vector<Model> variants;
    };
    struct Spot {
        int room;
        int type;
        int number;
        engine::Vector3 place;
    };

    static const std::vector<Room>& rooms();
    static const std::vector<Category>& categories();
    static const std::vector<Spot>& spots();
};

} // namespace game
