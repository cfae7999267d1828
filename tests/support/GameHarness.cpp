/*
 * Runs a game scene without a window, one simulated frame at a time, and feeds it finger events.
 * The constructors settle the options, the settings and the store, and then build a scene on that
 * store; a restart repeats the last step. Input calls only hand events to the scene, and the next
 * frame applies them, so gestures such as a tap or a drag are sequences of events and frames. The
 * scene uses the store by reference and must therefore end before it.
 */
#include "tests/support/GameHarness.h"

#include "engine/log/Log.h"
#include "engine/services/ServiceHost.h"
#include "engine/time/FrameLoop.h"
#include "game/scene/GameScene.h"
#include "game/services/GameSettings.h"

#include <atomic>
#include <unistd.h>

namespace testing_support {

namespace {
// The process id separates test programs running side by side, and the counter separates harnesses
// within one program. Clearing the folder first removes what an earlier process with the same id
// may have left.
std::filesystem::path freshTempFolder() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("recess-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
} // namespace

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options)
    : GameHarness(options, game::GameSettings::load(RECESS_SOURCE_DIR "/config/settings.json")) {}

GameHarness::GameHarness(Options options, game::GameSettings settings)
    : options_(std::move(options)), settings_(std::move(settings)) {
    // Tests read the log through sinks; standard error stays for the test runner's own report.
    engine::Log::setQuiet(true);
    // A given folder wins over keepStoreOnDisk. dataDir_ stays empty then, so the destructor does
    // not delete the folder and a restart keeps using the open store.
    if (!options_.storeFolder.empty()) {
        store_ = engine::SettingsStore::open(options_.storeFolder);
    } else if (options_.keepStoreOnDisk) {
        dataDir_ = freshTempFolder();
        store_ = engine::SettingsStore::open(dataDir_);
    } else {
        store_ = engine::SettingsStore::inMemory();
    }
    buildScene();
}

void GameHarness::restart() {
    scene_.reset();
    if (!dataDir_.empty()) {
        // The old store is closed before the folder is opened again; assigning directly would have
        // both open at once. An in-memory store is kept as it is, since its contents would be
        // lost.
        store_.reset();
        store_ = engine::SettingsStore::open(dataDir_);
    }
    buildScene();
}

void GameHarness::buildScene() {
    scene_ = std::make_unique<engine::Scene>(options_.seed);
    engine::Scene::setCurrent(scene_.get());
    scene_->setStore(*store_);
    scene_->screen() = options_.screen;
    if (options_.buildGame) {
        game::GameScene::build(*scene_, settings_, options_.miniGames);
    }
}

GameHarness::~GameHarness() {
    scene_.reset();
    store_.reset();
    if (!dataDir_.empty()) {
        std::error_code ignored;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not end the program from a destructor.
        std::filesystem::remove_all(dataDir_, ignored);
    }
}

void GameHarness::frame() {
    // Set again on every frame, because another scene may have become current since the last one.
    engine::Scene::setCurrent(scene_.get());
    engine::FrameLoop::advance(*scene_, options_.frameSeconds);
}

void GameHarness::frameWithoutStep() {
    engine::Scene::setCurrent(scene_.get());
    engine::FrameLoop::advance(*scene_, 0.0F);
}

void GameHarness::frames(int count) {
    for (int i = 0; i < count; ++i) {
        frame();
    }
}

void GameHarness::seconds(double simulated) {
    // Adding 0.5 rounds to the nearest frame. 0.15 s over a 1/60 s float step gives just under 9,
    // which plain truncation would turn into 8.
    const auto count = static_cast<int>(simulated / options_.frameSeconds + 0.5);
    frames(count);
}

bool GameHarness::runUntil(const std::function<bool()>& done, double limitSeconds) {
    for (double t = 0.0; t < limitSeconds; t += options_.frameSeconds) {
        if (done()) {
            return true;
        }
        frame();
    }
    // The condition is tested before each frame and once more here, so one that the last frame
    // fulfils still counts, and a limit of zero still tests it once.
    return done();
}

engine::Vector2 GameHarness::screenCenter() const {
    return {static_cast<float>(scene_->screen().width) * 0.5F,
            static_cast<float>(scene_->screen().height) * 0.5F};
}

// Feeds both the mouse pointer and touch 0, so code that listens to either one reacts. The
// position is remembered for release(), which takes none.
void GameHarness::pressAt(engine::Vector2 at) {
    pointer_ = at;
    scene_->input().pressPointer(at);
    scene_->input().pressTouch(0, at);
}

void GameHarness::releaseAt(engine::Vector2 at) {
    pointer_ = at;
    scene_->input().releasePointer(at);
    scene_->input().releaseTouch(0, at);
}

void GameHarness::press(engine::Vector2 at) {
    pressAt(at);
    frame();
}

void GameHarness::moveTo(engine::Vector2 at) {
    pointer_ = at;
    scene_->input().movePointer(at);
    scene_->input().moveTouch(0, at);
    frame();
}

void GameHarness::release() {
    releaseAt(pointer_);
    frame();
}

// Takes three frames: one that applies the press, one with the finger held and one that applies
// the release.
void GameHarness::tap(engine::Vector2 at) {
    press(at);
    frame();
    release();
}

void GameHarness::hold(engine::Vector2 at, double simulated) {
    press(at);
    seconds(simulated);
    release();
}

void GameHarness::drag(engine::Vector2 from, engine::Vector2 to, double simulated) {
    press(from);
    // Truncates, unlike seconds(): a swipe of 0.15 s at 1/60 s moves in 8 steps. At least one step
    // is kept, so a drag of no duration still reaches its end and does not divide by zero.
    const int steps = std::max(1, static_cast<int>(simulated / options_.frameSeconds));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        moveTo(from + (to - from) * t);
    }
    // The finger rests at the end point for two frames before it lifts.
    frames(2);
    release();
}

} // namespace testing_support
