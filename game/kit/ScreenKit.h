#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/common/Sounds.h"

#include <string>

namespace engine {
class Button;
class Canvas;
class Scene;
class GameObject;
class Image;
class Transform;
} // namespace engine

namespace game {

// The pieces every screen is made of. Pictures and labels let the pointer through, so only buttons,
// cards and backdrops stop a tap from reaching the level.
class ScreenKit {
public:
    using Placement = engine::Ui::Placement;

    // A canvas that keeps the whole 1080 x 1920 reference inside the screen's safe area on any phone.
    static engine::Canvas& phoneCanvas(engine::Scene& scene, std::string name, int sortOrder);
    // The canvas's rectangle over the safe area, where a screen's content goes.
    static engine::Transform& safeArea(engine::Canvas& canvas);
    // An empty area holding a screen or a group; a fading one can be faded as a whole.
    static engine::GameObject& group(engine::Transform& parent, const char* name,
                                     const Placement& placement = engine::Ui::stretch(), bool fading = false);
    static engine::Image& picture(engine::Transform& parent, const char* name, const Placement& placement,
                                  engine::Color color, const char* sprite = nullptr);
    static engine::Text& label(engine::Transform& parent, const char* name, const Placement& placement,
                               std::string text, float fontSize, engine::Color color, bool bold = false,
                               engine::Text::Alignment alignment = engine::Text::Alignment::MiddleCenter);
    // A dimmed full-screen layer that keeps taps from what lies below.
    static engine::Image& backdrop(engine::Transform& parent);
    // Over the whole screen from inside the safe area: past its edges into the notch and indicator strips.
    static Placement wholeScreen();
    // A rounded panel with a soft shadow; it stops the pointer.
    static engine::GameObject& card(engine::Transform& parent, const char* name, engine::Vector2 size,
                                    engine::Vector2 position, engine::Color color);
    // A rounded button with a bold centred label.
    static engine::Button& button(engine::Transform& parent, const char* name, const Placement& placement,
                                  engine::Color color, std::string text, float fontSize);
    // A button that plays a rewarded video: its label leaves room for the play mark on its right,
    // and a veil (the not-available marker) covers it while no video is ready.
    struct VideoButton {
        engine::Button& button;
        engine::GameObject& mark;
        engine::GameObject& unavailable;
    };
    static VideoButton videoButton(engine::Transform& parent, const char* name, const Placement& placement,
                                   engine::Color color, std::string text, float fontSize);
    // A soft shadow under a card, a button or type.
    static void dropShadow(engine::GameObject& object);
    // White type straight over the 3D scene (pale sky, houses) needs a dark edge to be read.
    static void outline(engine::GameObject& object);

    template <class C> static void onClick(engine::Button& button, C& target, void (C::*operation)()) {
        const engine::Ref<C> ref(target);
        button.onClick.addListener([ref, operation] {
            if (ref) {
                (ref.get()->*operation)();
                Sounds::play(Sound::Button);
            }
        });
    }
};

} // namespace game
