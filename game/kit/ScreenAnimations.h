#pragma once

#include <memory>
#include <string>

namespace engine {
class AnimatorController;
}

namespace game {

// The animations of the screens, defined in code and shared by the animators that play them.
class ScreenAnimations {
public:
    using Controller = std::shared_ptr<engine::AnimatorController>;

    // Where the screen animator finds the screens it moves, from the object it sits on.
    struct ScreenPaths {
        std::string topBar;
        std::string waiting;
        std::string win;
        std::string winPop; // a part of the win screen that pops in; its buttons stay put for taps
        std::string loss;
        std::string lossPop;
    };

    // The screen animator: one state per trigger of the screen flow. "continue" fades the win screen
    // out and then has MenusAnimator hide it.
    static Controller screens(const ScreenPaths& paths);
    // Plays each time its object is shown: the child at `path` pops in.
    static Controller popIn(const std::string& path);
    // A soft endless pulse of the child at `path`.
    static Controller pulse(const std::string& path);
    // The loading bar: the fill at `path` sweeps from its left edge, again and again.
    static Controller loadingSweep(const std::string& path);
    // The two burst styles of a fly-in coin, triggers "coinAnim0" and "coinAnim1", on the picture at
    // `path`.
    static Controller coinStyles(const std::string& path);
    // A praise text: the label at `path` pops up, rises and fades; then the text removes itself.
    static Controller pickupText(const std::string& path);
};

} // namespace game
