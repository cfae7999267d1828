#pragma once

#include "engine/core/Ref.h"
#include "game/flow/CameraView.h"
#include "game/flow/MiniGameId.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace game {

class MiniGame;
class MiniGameBot;

// Everything the level loop, the screens, the camera and the bot know of one mini-game. Its folder
// fills it in when it builds its set; nothing outside the folder names the mini-game.
struct MiniGameEntry {
    int id = Railvex;
    std::string name;               // its folder's name, as `--minigame` takes it (set from the game's list)
    std::string title;              // on its win and loss overlays
    std::string hint;               // on the waiting screen
    bool secondChance = false;      // a loss may be revived by a video
    float winScreenDelay = 1.0F;    // seconds from the win to the win screen
    float secondChanceDelay = 1.0F; // seconds from the loss to the second-chance offer
    engine::Ref<MiniGame> manager;
    engine::Ref<engine::GameObject> set;       // its 3D objects, shown while it is played
    engine::Ref<engine::GameObject> interface; // its world-space interface
    CameraView view;
    CameraFollow follow = CameraFollow::Fixed;
    // Builds its widgets (hearts and the like) into its part of the playing screen.
    std::function<void(engine::Transform& part)> playingWidgets;
    std::function<std::unique_ptr<MiniGameBot>(engine::Scene&)> makeBot;
};

} // namespace game
