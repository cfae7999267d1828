#pragma once

#include "game/flow/MiniGameEntry.h"

namespace engine {
class Scene;
class Transform;
} // namespace engine

namespace game {

// Where a mini-game builds its set: the scene, the game camera (consoles ride on it) and the root of
// the world-space interface.
struct MiniGameStage {
    engine::Scene& scene;
    engine::Transform& camera;
    engine::Transform& interfaceRoot;
};

// A mini-game's folder offers one of these: it builds the manager and the set and returns its entry.
using MiniGameBuild = MiniGameEntry (*)(const MiniGameStage& stage);

// One line of the game's list of mini-games: the folder's name, as `--minigame` takes it, and its build.
struct MiniGameListing {
    const char* name;
    MiniGameBuild build;
};

} // namespace game
