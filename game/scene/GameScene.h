#pragma once

#include "game/minigames/MiniGames.h"

#include <vector>

namespace engine {
class Scene;
}

namespace game {

struct GameSettings;
class Menus;
class QuilloAds;
class QuilloAnalytics;

// Builds every object of the game scene and wires its references and configured values.
class GameScene {
public:
    static void build(engine::Scene& scene, const GameSettings& settings,
                      const std::vector<MiniGameListing>& miniGames = MiniGames::all());
    // Routes what the service gateways deliver (the rotation, switches, video rewards) to the features.
    static void wireServices(QuilloAnalytics& analytics, QuilloAds& ads);
    static void wireRewards(Menus& menus);
};

} // namespace game
