/*
 * Opens an SDL window with a GL context, trying OpenGL ES first and desktop GL second, and owns
 * both until destruction. The constructor makes the context current, so GL calls can follow as
 * soon as create returns a window. Sizes are asked of SDL on each request, so a resize needs no
 * bookkeeping here.
 */
#include "platform/sdl/GlWindow.h"

#include "platform/sdl/Gl.h"

namespace platform {

namespace {

// glGetString gives null on an error, and a std::string can't be built from null.
std::string glString(GLenum name) {
    const auto* text = glGetString(name);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "?";
}

} // namespace

void GlWindow::requestContext(bool desktop) {
    // Clears what the previous attempt asked for, so the second try starts from SDL's defaults.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        desktop ? SDL_GL_CONTEXT_PROFILE_CORE : SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, desktop ? 3 : 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

std::unique_ptr<GlWindow> GlWindow::create(int width, int height, std::string& error) {
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    for (const bool desktop : {false, true}) {
        requestContext(desktop);
        // The window is made anew for each attempt, because SDL reads the GL attributes when it
        // creates the window.
        SDL_Window* window =
            SDL_CreateWindow("Recess", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
        if (window == nullptr) {
            // A failed first attempt leaves its message here even if the second succeeds, so the
            // returned pointer tells the outcome, not this text.
            error = SDL_GetError();
            continue;
        }
        SDL_GLContext context = SDL_GL_CreateContext(window);
        if (context == nullptr) {
            error = SDL_GetError();
            SDL_DestroyWindow(window);
            continue;
        }
        return std::unique_ptr<GlWindow>(new GlWindow(window, context, desktop));
    }
    return nullptr;
}

GlWindow::GlWindow(SDL_Window* window, SDL_GLContext context, bool desktop)
    : window_(window), context_(context), desktopGl_(desktop) {
    // Has to come before the description, since glGetString needs a current context.
    SDL_GL_MakeCurrent(window_, context_);
    description_ = std::string(desktop ? "desktop GL 3.3 core" : "OpenGL ES 3.0") + " on " +
                   glString(GL_RENDERER) + " (" + glString(GL_VERSION) + ")";
}

GlWindow::~GlWindow() {
    // The context goes before the window it was created for.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

DrawableScreen GlWindow::drawableScreen(engine::SafeAreaInsets insets) const {
    int windowWidth = 0;
    int windowHeight = 0;
    int drawableWidth = 0;
    int drawableHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
    return {windowWidth, windowHeight, drawableWidth, drawableHeight, insets};
}

bool GlWindow::setVsync(bool on) {
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

} // namespace platform
