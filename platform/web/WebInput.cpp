/*
 * Turns browser events on the canvas into pointer calls. The constructor registers static handlers
 * with this object as their user data; each handler converts the event's position from canvas
 * coordinates through the drawable screen, then hands it to the router together with the engine's
 * input.
 */
#include "platform/web/WebInput.h"

namespace platform {

// The selector is kept as a pointer, not copied, and the destructor uses it again, so the string
// must outlive this object.
WebInput::WebInput(const char* canvas, const DrawableScreen& drawableScreen, engine::Input& input)
    : canvas_(canvas), drawableScreen_(drawableScreen), input_(input) {
    emscripten_set_touchstart_callback(canvas_, this, EM_TRUE, &WebInput::onTouch);
    emscripten_set_touchmove_callback(canvas_, this, EM_TRUE, &WebInput::onTouch);
    emscripten_set_touchend_callback(canvas_, this, EM_TRUE, &WebInput::onTouch);
    emscripten_set_touchcancel_callback(canvas_, this, EM_TRUE, &WebInput::onTouch);
    emscripten_set_mousedown_callback(canvas_, this, EM_TRUE, &WebInput::onMouse);
    emscripten_set_mousemove_callback(canvas_, this, EM_TRUE, &WebInput::onMouse);
    emscripten_set_mouseup_callback(canvas_, this, EM_TRUE, &WebInput::onMouse);
}

WebInput::~WebInput() {
    // A null callback removes the listener; otherwise later events would reach a destroyed object.
    emscripten_set_touchstart_callback(canvas_, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(canvas_, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(canvas_, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(canvas_, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousedown_callback(canvas_, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(canvas_, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(canvas_, nullptr, EM_TRUE, nullptr);
}

EM_BOOL WebInput::onTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    for (int i = 0; i < event->numTouches; ++i) {
        // The list also holds fingers that did not change. When a second finger lands beside a
        // resting one, numTouches is 2 but only the new finger goes on.
        if (event->touches[i].isChanged != 0) {
            static_cast<WebInput*>(self)->touch(type, event->touches[i]);
        }
    }
    return EM_TRUE;
}

void WebInput::touch(int type, const EmscriptenTouchPoint& point) {
    const engine::Vector2 at =
        drawableScreen_.fromWindow(static_cast<float>(point.targetX), static_cast<float>(point.targetY));
    switch (type) {
    case EMSCRIPTEN_EVENT_TOUCHSTART:
        // The identifier stays the same for a finger from start to end, which keeps simultaneous
        // touches apart.
        router_.fingerDown(point.identifier, at, input_);
        break;
    case EMSCRIPTEN_EVENT_TOUCHMOVE:
        router_.fingerMotion(point.identifier, at, input_);
        break;
    default: // a cancelled touch ends where it was last seen, as SDL reports it
        router_.fingerUp(point.identifier, at, input_);
        break;
    }
}

EM_BOOL WebInput::onMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& web = *static_cast<WebInput*>(self);
    const engine::Vector2 at = web.drawableScreen_.fromWindow(static_cast<float>(event->targetX),
                                                              static_cast<float>(event->targetY));
    // Moves are tested before the button, since a move event reports button 0 even with nothing
    // pressed.
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        web.router_.mouseMove(at, web.input_);
    } else if (event->button == 0 && type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        web.router_.mouseDown(at, web.input_);
    } else if (event->button == 0) {
        // Only a release of the main button is left here; other buttons fall through unused.
        web.router_.mouseUp(at, web.input_);
    }
    return EM_TRUE;
}

} // namespace platform
