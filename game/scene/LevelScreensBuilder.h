#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Animator;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class Menus;
class MiniGamesManager;

// The screens of the level loop: waiting, playing (hearts, skip), the win and loss overlays of every
// mini-game, the win and loss screens, the second-chance offer and the loading screen, wired into
// Menus and MiniGamesManager.
class LevelScreensBuilder {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    struct Hud {
        ObjectList hearts;                                         // RailvexManager::livesObj
        std::vector<engine::Ref<engine::Animator>> heartAnimators; // RailvexManager::livesAnimator
        ObjectList playingParts;                                   // per mini-game, the playing screen's part
    };

    // Under `root`, in drawing order: waiting, playing, overlays, win, loss, second chance.
    static Hud build(engine::Transform& root, Menus& menus, MiniGamesManager& loop);
    // Drawn above everything else, so it is built last.
    static engine::GameObject& loading(engine::Transform& parent);
    // "Level n" on a soft pill; the level loop writes it.
    static engine::Text& levelBadge(engine::Transform& parent, float fromTop);

private:
    static void waiting(engine::Transform& root, Menus& menus, MiniGamesManager& loop);
    static Hud playing(engine::Transform& root, Menus& menus, MiniGamesManager& loop);
    static void trainHearts(engine::Transform& part, Menus& menus, Hud& hud);
    static void overlays(engine::Transform& root, Menus& menus);
    static void winScreen(engine::Transform& root, Menus& menus, MiniGamesManager& loop);
    static void lossScreen(engine::Transform& root, Menus& menus, MiniGamesManager& loop);
    static void secondChance(engine::Transform& root, Menus& menus, MiniGamesManager& loop);
};

} // namespace game
