#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class Menus;
class MiniGameRegistry;
class MiniGamesManager;

// The screens of the level loop: waiting, playing (each mini-game's widgets, skip), the win and loss
// overlays of every mini-game, the win and loss screens, the second-chance offer and the loading
// screen, wired into Menus and MiniGamesManager.
class LevelScreensBuilder {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    // Under `root`, in drawing order: waiting, playing, win, loss, second chance, overlays. Each
    // registered mini-game gets its part of the waiting and playing screens and its own overlays.
    static void build(engine::Transform& root, Menus& menus, MiniGamesManager& loop,
                      const MiniGameRegistry& miniGames);
    // Drawn above everything else, so it is built last.
    static engine::GameObject& loading(engine::Transform& parent);
    // "Level n" on a soft pill; the level loop writes it.
    static engine::Text& levelBadge(engine::Transform& parent, float fromTop);

private:
    static void waiting(engine::Transform& root, Menus& menus, MiniGamesManager& loop,
                        const MiniGameRegistry& miniGames);
    static void playing(engine::Transform& root, Menus& menus, MiniGamesManager& loop,
                        const MiniGameRegistry& miniGames);
    static void overlays(engine::Transform& root, Menus& menus, const MiniGameRegistry& miniGames);
    static void winScreen(engine::Transform& root, Menus& menus, MiniGamesManager& loop);
    static void lossScreen(engine::Transform& root, Menus& menus, MiniGamesManager& loop);
    static void secondChance(engine::Transform& root, Menus& menus, MiniGamesManager& loop);
};

} // namespace game
