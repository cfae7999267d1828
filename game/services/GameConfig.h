#pragma once

#include "engine/core/Component.h"
#include "game/services/GameSettings.h"

namespace game {

// Holds the settings file's values for the scene's gateways and features.
class GameConfig : public engine::Component {
public:
    GameConfig() = default;
    explicit GameConfig(GameSettings values) : settings(std::move(values)) {}
    static GameConfig& Instance();

    GameSettings settings;
};

} // namespace game
