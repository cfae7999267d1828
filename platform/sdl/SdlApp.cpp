/*
 * Opens an SDL window with a GL context and runs a scene in it until something ends the run.
 * open() starts SDL, creates the window and hands it to an SdlApp; run() builds a Loop on the
 * stack, which hooks haptics, sound and the URL opener into the scene for as long as it lives.
 * Each pass measures the screen, handles events, asks the hook and advances the game, then draws,
 * skips the drawing or saves a picture, as the options say. The Loop has to go before the window,
 * and the window before SDL_Quit.
 */
#include "platform/sdl/SdlApp.h"

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/services/ServiceHost.h"
#include "engine/time/FrameLoop.h"
#include "platform/sdl/BackgroundPause.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/FrameTimes.h"
#include "platform/sdl/GlProgram.h"
#include "platform/sdl/GlWindow.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlHaptics.h"
#include "platform/sdl/SdlInput.h"

#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <thread>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Taken while the program loads, before main: the start for the time to the first frame.
const auto processStart = Clock::now();

constexpr double simulatedFrameSeconds = 1.0 / 60.0;

double secondsSince(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

void openInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        engine::Log::line(std::string("could not open the address: ") + SDL_GetError());
    }
}

// SDL falls back to drivers that draw nowhere when there is no display. Only someone who asks for
// one by name (SDL_VIDEODRIVER=offscreen, say, for screenshots) gets it.
bool drawsNowhere() {
    // The name is null while no video driver is running, and a std::string must not be built from
    // null.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver != nullptr ? driver : "";
    if (name != "offscreen" && name != "dummy") {
        return false;
    }
    // The names must match exactly: asking for offscreen and ending up on dummy still counts as
    // having no display.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked == nullptr || name != asked;
}

long peakResidentKilobytes() {
    rusage usage{};
    return getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss : 0;
}

// One run of the window over a scene.
class Loop {
public:
    Loop(const SdlApp::Options& options, GlWindow& window, engine::Scene& scene)
        : options_(options), window_(window), scene_(scene), services_(scene.system<engine::ServiceHost>()),
          renderer_(options.fontFolder) {
        haptics_.attach(services_);
        sound_.attach(scene.system<engine::Audio>());
        services_.setUrlOpener(openInBrowser);
        // Only a real-time run waits for the display. The others turn vsync off so that swap()
        // does not hold them back, and a refusal is logged only when vsync was wanted.
        const bool realTime = !options.screenshot && !options.measureSeconds && !options.fast;
        if (!window.setVsync(realTime) && realTime) {
            engine::Log::line("window: no vsync; pacing frames by the clock");
        }
    }
    // The body runs before any member is destroyed, so haptics_ and sound_ still exist while the
    // scene is unhooked from them.
    ~Loop() {
        // The scene may outlive the window; it must not call into it afterwards.
        services_.setHapticPlayer({});
        services_.setUrlOpener({});
        sound_.detach(scene_.system<engine::Audio>());
    }
    // The scene holds pointers to haptics_ and sound_ inside this object, so it must stay where it
    // was built.
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    int run(const SdlApp::FrameHook& beforeFrame);

private:
    bool pollEvents();
    void updateScreen();
    // The 1e-9 absorbs the rounding of repeated 1/60 additions: a screenshot after 3 s is due at
    // frame 180 even if the sum lands a hair below 3.
    bool screenshotDue() const { return simulated_ + 1e-9 >= options_.screenshotAfter; }
    bool simulatedFrames() const { return options_.screenshot || options_.fast; }
    // Asked after advance() has counted the frame, so with an interval of 60 the frames drawn are
    // 60, 120, 180 and so on, not the very first.
    bool drawSkipped() const { return options_.fast && frames_ % SdlApp::fastDrawInterval != 0; }
    int finish();
    int writeScreenshot();
    // One frame of game logic; its cost in seconds.
    double advance(Clock::time_point frameStart);
    void present(Clock::time_point frameStart, double logicSeconds);
    void pace();

    const SdlApp::Options& options_;
    GlWindow& window_;
    engine::Scene& scene_;
    engine::ServiceHost& services_;
    Renderer renderer_;
    SdlInput input_;
    BackgroundPause pause_;
    SdlHaptics haptics_;
    SdlAudio sound_;
    DrawableScreen drawableScreen_;
    FrameTimes times_;
    FramePacer pacer_;
    // Start of the previous frame. run() sets it before the loop, so that the first frame length
    // does not include the setup.
    Clock::time_point lastFrame_;
    double simulated_ = 0.0;
    // Seconds from program load to the end of the first swap; 0 means nothing has been presented
    // yet.
    double firstFrame_ = 0.0;
    long long frames_ = 0;
};

// Drains the queue once per frame. False ends the run and leaves any events behind the quitting
// one unread.
bool Loop::pollEvents() {
    // In the other modes pause_ sees no events, so going to the background does not pause the game
    // and upset the run.
    const bool followLifecycle = !options_.screenshot && !options_.measureSeconds && !options_.fast;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            return false;
        }
        if (event.type == SDL_KEYDOWN &&
            (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
            return false;
        }
        // paused() is read after handle() has taken the event. Presses are let go as the game
        // pauses, so none stays held if its release never arrives. The event then still goes on to
        // the handlers below.
        if (followLifecycle && pause_.handle(event, scene_.clock(), scene_.system<engine::Audio>()) &&
            pause_.paused()) {
            input_.releaseAll(scene_.input());
        }
        // Haptics gets only what input leaves unclaimed, which includes controllers being plugged
        // in or out.
        if (!input_.handle(event, drawableScreen_, scene_.input())) {
            haptics_.handle(event, services_);
        }
    }
    return true;
}

void Loop::updateScreen() {
    // Refreshed even when the window is minimised; only the scene's copy below keeps the last real
    // size.
    drawableScreen_ =
        window_.drawableScreen(options_.safeArea ? options_.safeArea->insets() : engine::SafeAreaInsets{});
    const DrawableScreen::Area& area = drawableScreen_.area();
    // A minimised window has no area; the game keeps laying out for the last real one. The desktop
    // window stands in for a phone, so the monitor's density means nothing to it: none is given.
    if (area.width > 0 && area.height > 0) {
        scene_.screen() = {area.width, area.height, drawableScreen_.insets()};
    }
}

int Loop::writeScreenshot() {
    // No swap comes between drawing and reading, because a swap may leave the back buffer's
    // contents undefined.
    renderer_.draw(scene_, drawableScreen_);
    const auto pixels =
        Renderer::readPixels(drawableScreen_.drawableWidth(), drawableScreen_.drawableHeight());
    std::string error;
    if (!PngWriter::write(*options_.screenshot, drawableScreen_.drawableWidth(),
                          drawableScreen_.drawableHeight(), pixels, error)) {
        std::fprintf(stderr, "recess: screenshot not written: %s\n", error.c_str());
        return 1;
    }
    engine::Log::line("screenshot " + options_.screenshot->string() + " after " + std::to_string(simulated_) +
                      " simulated seconds");
    return 0;
}

void Loop::pace() {
    // Vsync alone is not enough: some drivers accept it and never wait (virtual displays, offscreen).
    const int target = scene_.clock().targetFrameRate();
    // A target of zero or less means no cap, so the loop goes on without sleeping.
    if (target <= 0) {
        return;
    }
    std::this_thread::sleep_until(pacer_.deadline(target, Clock::now()));
}

double Loop::advance(Clock::time_point frameStart) {
    // Real frame lengths go in as they are: the engine's clock caps a long stall.
    const double frameSeconds = simulatedFrames()
                                    ? simulatedFrameSeconds
                                    : std::chrono::duration<double>(frameStart - lastFrame_).count();
    lastFrame_ = frameStart;
    // Started after the frame length is taken, so the returned cost covers the engine's step but
    // not events, the hook or drawing.
    const auto logicStart = Clock::now();
    engine::FrameLoop::advance(scene_, static_cast<float>(frameSeconds));
    simulated_ += frameSeconds;
    ++frames_;
    return secondsSince(logicStart);
}

void Loop::present(Clock::time_point frameStart, double logicSeconds) {
    renderer_.draw(scene_, drawableScreen_);
    window_.swap();
    // The first frame is kept out of times_, so the cost of starting up does not distort the frame
    // figures.
    if (firstFrame_ == 0.0) {
        firstFrame_ = secondsSince(processStart);
    } else {
        // Runs from before event handling to after the swap; the sleep in pace() comes later and
        // is not counted.
        times_.add(secondsSince(frameStart), logicSeconds);
    }
}

int Loop::finish() {
    if (options_.measureSeconds) {
        std::printf("%s", times_.report(firstFrame_, peakResidentKilobytes()).c_str());
    }
    return 0;
}

int Loop::run(const SdlApp::FrameHook& beforeFrame) {
    const RenderQuality& quality = renderer_.quality();
    engine::Log::line(std::string("window: ") + SDL_GetCurrentVideoDriver() + ", " + window_.description() +
                      ", " + std::to_string(quality.samples) + "x multisampling, shadow map " +
                      std::to_string(quality.shadowResolution));
    lastFrame_ = Clock::now();
    const auto started = lastFrame_;
    for (;;) {
        const auto frameStart = Clock::now();
        // Comes before the events because pointer positions are converted through drawableScreen_
        // and need this frame's size.
        updateScreen();
        if (!pollEvents() || (beforeFrame && !beforeFrame())) {
            return finish();
        }
        const double logic = advance(frameStart);
        // Screenshot runs present nothing: they step the game without waiting and draw once, when
        // the time is reached.
        if (options_.screenshot) {
            if (screenshotDue()) {
                return writeScreenshot();
            }
            continue;
        }
        if (drawSkipped()) {
            continue;
        }
        present(frameStart, logic);
        // Reached only on frames that were drawn, so a fast run with a time limit can overrun it
        // by up to one draw interval.
        if (options_.measureSeconds && secondsSince(started) >= *options_.measureSeconds) {
            return finish();
        }
        if (!options_.measureSeconds && !options_.fast) {
            pace();
        }
    }
}

} // namespace

std::unique_ptr<SdlApp> SdlApp::open(const Options& options) {
    // The click that gives the window focus also reaches the game instead of being swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "recess: no display available (%s); run with --headless\n", SDL_GetError());
        return nullptr;
    }
    // SDL_Init succeeds with a driver that draws nowhere, so success alone does not prove a
    // display. The message needs the driver's name, so it is printed before SDL_Quit.
    if (drawsNowhere()) {
        std::fprintf(stderr, "recess: no display available (only SDL's %s driver); run with --headless\n",
                     SDL_GetCurrentVideoDriver());
        SDL_Quit();
        return nullptr;
    }
    std::string error;
    auto window = GlWindow::create(options.width, options.height, error);
    if (!window) {
        std::fprintf(stderr, "recess: no OpenGL ES 3 or GL 3.3 context (%s); run with --headless\n",
                     error.c_str());
        SDL_Quit();
        return nullptr;
    }
    GlProgram::setDesktopGl(window->desktopGl());
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SdlApp>(new SdlApp(options, std::move(window)));
}

SdlApp::SdlApp(const Options& options, std::unique_ptr<GlWindow> window)
    : options_(options), window_(std::move(window)) {}

SdlApp::~SdlApp() {
    // Reset by hand because members are destroyed only after this body, which would be too late:
    // SDL must still be running when the window goes.
    window_.reset();
    SDL_Quit();
}

int SdlApp::run(engine::Scene& scene, const FrameHook& beforeFrame) {
    Loop loop(options_, *window_, scene);
    return loop.run(beforeFrame);
}

} // namespace platform
