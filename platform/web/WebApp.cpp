#include "platform/web/WebApp.h"

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/services/ServiceHost.h"
#include "engine/time/FrameLoop.h"
#include "platform/sdl/DrawableScreen.h"
#include "platform/sdl/GamePause.h"
#include "platform/sdl/Renderer.h"
#include "platform/web/StoreSync.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebInput.h"

#include <emscripten.h>
#include <emscripten/html5.h>

namespace platform {

namespace {

constexpr const char* canvasSelector = "#canvas";

// Only http and https leave the page (checked again here, as the browser parses the address), in a
// new tab that cannot reach back into the game's.
// clang-format off
EM_JS(void, recessOpenUrl, (const char* address), {
    let url;
    try {
        url = new URL(UTF8ToString(address));
    } catch (error) {
        console.warn("open address refused: not an address");
        return;
    }
    if (url.protocol === "https:" || url.protocol === "http:") {
        window.open(url.href, "_blank", "noopener,noreferrer");
    }
});

// The page hides its own loading picture and notes the time for the first frame drawn.
EM_JS(void, recessFirstFrame, (), {
    Module.recessFirstFrameAt = performance.now();
    if (Module.onFirstFrame) {
        Module.onFirstFrame();
    }
});
// clang-format on

void openInNewTab(const std::string& address) {
    recessOpenUrl(address.c_str());
}

bool createContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.antialias = EM_FALSE; // the renderer multisamples its own target where the GPU can
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(canvasSelector, &attributes);
    return context > 0 && emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS;
}

// One page's run of the scene; it lives as long as the page.
class Loop {
public:
    Loop(engine::Scene& scene, const WebApp::Options& options)
        : scene_(scene), beforeFrame_(options.beforeFrame), safeArea_(options.safeArea),
          renderer_(options.fontFolder), input_(canvasSelector, drawableScreen_, scene.input()),
          store_(options.dataFolder), lastFrame_(emscripten_get_now()) {
        sound_.attach(scene.system<engine::Audio>());
        scene.system<engine::ServiceHost>().setUrlOpener(openInNewTab);
        emscripten_set_visibilitychange_callback(this, EM_FALSE, &Loop::onVisibility);
    }
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    static void frame(void* self) { static_cast<Loop*>(self)->frame(); }

private:
    static EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self);
    void updateScreen();
    void frame();

    engine::Scene& scene_;
    std::function<void()> beforeFrame_;
    std::shared_ptr<const SafeAreaSource> safeArea_;
    DrawableScreen drawableScreen_;
    Renderer renderer_;
    WebInput input_;
    WebAudio sound_;
    GamePause pause_;
    StoreSync store_;
    double lastFrame_;
    bool drawn_ = false;
};

EM_BOOL Loop::onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    auto& loop = *static_cast<Loop*>(self);
    if (loop.pause_.set(event->hidden != 0, loop.scene_.clock(), loop.scene_.system<engine::Audio>()) &&
        loop.pause_.paused()) {
        loop.input_.releaseAll();
    }
    return EM_FALSE;
}

// The canvas is laid out by the page (the whole screen); its pixels follow its size. A CSS pixel is
// the browser's density-independent pixel.
void Loop::updateScreen() {
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size(canvasSelector, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = static_cast<int>(cssWidth * ratio + 0.5);
    const int height = static_cast<int>(cssHeight * ratio + 0.5);
    int current[2] = {0, 0};
    emscripten_get_canvas_element_size(canvasSelector, &current[0], &current[1]);
    if (current[0] != width || current[1] != height) {
        emscripten_set_canvas_element_size(canvasSelector, width, height);
    }
    drawableScreen_ = DrawableScreen(static_cast<int>(cssWidth), static_cast<int>(cssHeight), width, height,
                                     safeArea_ ? safeArea_->insets() : engine::SafeAreaInsets{});
    const DrawableScreen::Area& area = drawableScreen_.area();
    if (area.width > 0 && area.height > 0) {
        scene_.screen() = {area.width, area.height, drawableScreen_.insets(), static_cast<float>(ratio)};
    }
}

void Loop::frame() {
    const double now = emscripten_get_now();
    // Real frame lengths go in as they are: the engine's clock caps a long stall.
    const double seconds = (now - lastFrame_) / 1000.0;
    lastFrame_ = now;
    updateScreen();
    if (beforeFrame_) {
        beforeFrame_();
    }
    engine::FrameLoop::advance(scene_, static_cast<float>(seconds));
    renderer_.draw(scene_, drawableScreen_);
    store_.afterFrame();
    if (!drawn_) {
        drawn_ = true;
        recessFirstFrame();
    }
}

} // namespace

bool WebApp::start(engine::Scene& scene, const Options& options) {
    if (!createContext()) {
        engine::Log::line("recess: this browser offers no WebGL 2");
        return false;
    }
    // The page owns the loop from here on; it ends with the page, never before.
    auto* loop = new Loop(scene, options);
    emscripten_set_main_loop_arg(&Loop::frame, loop, 0, EM_FALSE);
    return true;
}

} // namespace platform
