#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace game {

// The authored line networks, one per scenery set, on the ground plane: x to the right of the
// screen, y (the world's z) up the screen. Directions are the junction's numbers: 0 left, 1 up,
// 2 right, 3 down.
struct TrainTaxiNetworks {
    static constexpr int blocked = -1; // a line that ends at an obstacle

    struct Node {
        engine::Vector2 at;
        int arrival = 1; // the heading every line into it arrives with
    };

    // A line leaving `from` towards `direction` and running into the node `to`, through `via`.
    struct Line {
        int from = 0;
        int direction = 1;
        int to = blocked;
        int passengers = 0;
        std::vector<engine::Vector2> via;
    };

    enum class Decoration { Town, Country, Snow };

    struct Look {
        const char* name;
        bool modern;
        Decoration decoration;
        engine::Color ground;
        engine::Color groundPatch;
        engine::Color lineDark;
        engine::Color arrow;
        engine::Color trainMain;
        engine::Color trainSecond;
        engine::Color wagonMain;
        engine::Color wagonSecond;
    };

    struct Network {
        Look look;
        std::vector<Node> nodes; // node 0 is where the start line leads
        std::vector<Line> lines;
    };

    static const std::vector<Network>& all();
};

} // namespace game
