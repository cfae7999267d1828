#pragma once

#include "platform/sdl/DrawableScreen.h"

#include <SDL.h>
#include <memory>
#include <string>

namespace platform {

// The game's window with its GL context: OpenGL ES 3.0, else desktop GL 3.3 core. The window itself
// is not multisampled: the renderer decides that once it knows the GL (see RenderQuality).
class GlWindow {
public:
    // Nothing (and `error` filled) when no context of any kind can be made. SDL video must be up.
    static std::unique_ptr<GlWindow> create(int width, int height, std::string& error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    bool desktopGl() const { return desktopGl_; }
    // The kind of context and the GL's own name, for the log.
    const std::string& description() const { return description_; }
    // The game's screen in the window as it is now, with these insets in window points.
    DrawableScreen drawableScreen(engine::SafeAreaInsets insets) const;
    // Waits for the display's refresh on swap; false when the driver won't.
    bool setVsync(bool on);
    void swap() { SDL_GL_SwapWindow(window_); }

private:
    GlWindow(SDL_Window* window, SDL_GLContext context, bool desktop);
    static void requestContext(bool desktop);

    SDL_Window* window_;
    SDL_GLContext context_;
    bool desktopGl_;
    std::string description_;
};

} // namespace platform
