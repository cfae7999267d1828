#pragma once

#include "platform/sdl/DrawableScreen.h"
#include "platform/sdl/PointerRouter.h"

#include <emscripten/html5.h>

namespace engine {
class Input;
}

namespace platform {

// The page's touch and mouse events on the canvas, fed through a PointerRouter as on the desktop. The
// events are taken (their default action prevented), so the page neither scrolls nor zooms under a
// finger and no mouse events are made up from touches.
class WebInput {
public:
    // Listens on `canvas` (a CSS selector) until destroyed; `drawableScreen` is read at each event.
    WebInput(const char* canvas, const DrawableScreen& drawableScreen, engine::Input& input);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    void releaseAll() { router_.releaseAll(input_); }

private:
    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* self);
    void touch(int type, const EmscriptenTouchPoint& point);

    const char* canvas_;
    const DrawableScreen& drawableScreen_;
    engine::Input& input_;
    PointerRouter router_;
};

} // namespace platform
