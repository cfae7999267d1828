#pragma once

namespace engine {
class Scene;
}

namespace game {

struct GameSettings;

// Builds every object of the game scene and wires its references and configured values.
class GameScene {
public:
    static void build(engine::Scene& scene, const GameSettings& settings);
};

} // namespace game
