#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Canvas;
class Image;
class Transform;
} // namespace engine

namespace game {

// A tap cursor drawn over the screen for recording promotion videos: it follows the pointer, shows
// the pressed picture with a highlight pulse while pressed and hides on release.
class CursorVideo : public engine::Component {
public:
    static constexpr const char* highlightTweenTag = "cursor_highlight";
    static constexpr float highlightScale = 1.6F;
    static constexpr float highlightSeconds = 0.3F;

    void start() override;
    void update() override;

    engine::Ref<engine::Image> cursorImage;
    std::string defaultCursorSprite;
    std::string pressedCursorSprite;
    engine::Ref<engine::GameObject> highlightTransform;
    engine::Ref<engine::Canvas> canvas;

private:
    void show(bool pressed);
};

} // namespace game
