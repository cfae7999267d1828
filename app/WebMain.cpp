// The game on a web page: one session for the page's whole life, its data folder the page's
// persistent /data, handed to the browser's frame loop. The page passes no flags.
#include "app/AssetFolder.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Clock.h"
#include "engine/video/VideoPlayer.h"
#include "game/bot/Bot.h"
#include "game/flow/CoinManager.h"
#include "game/flow/Menus.h"
#include "game/flow/MiniGamesManager.h"
#include "game/services/CrossManager.h"
#include "platform/web/PageSafeArea.h"
#include "platform/web/WebApp.h"

#include <cmath>
#include <emscripten.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <numbers>

namespace {

// Where the page mounts the browser's persistent storage (platform/web/page/pre.js).
constexpr const char* dataFolder = "/data";

app::GameSession* session = nullptr;

// `?bot` in the page's address: the bot plays, as `--bot` has it play in the desktop window.
// clang-format off
EM_JS(int, recessBotAsked, (), { return new URLSearchParams(location.search).has("bot") ? 1 : 0; });
// clang-format on

// Degrees about the lever's own x axis; the level's rest position stands at 40 and a full push at -70.
double leverTilt(const engine::Scene& scene) {
    const engine::GameObject* lever = scene.find("LeverPivot");
    if (lever == nullptr) {
        return 0.0;
    }
    const engine::Quaternion turn = lever->transform().localRotation();
    return 2.0 * std::atan2(static_cast<double>(turn.x), static_cast<double>(turn.w)) * 180.0 /
           std::numbers::pi;
}

} // namespace

// What the page's test reads of the game: whether it has loaded, the level loop's phase, the level
// counter, the coins, the Railvex lever's tilt (found by name: the page knows no mini-game), the clock's time
// scale (0 while the page is hidden), how far the promotion panel's clip has played and the screen's size and
// safe-area insets in pixels.
extern "C" EMSCRIPTEN_KEEPALIVE const char* recessStatus() {
    static std::string status;
    if (session == nullptr) {
        return "{}";
    }
    const game::MiniGamesManager& levels = game::MiniGamesManager::Instance();
    const engine::Ref<engine::VideoPlayer>& promotion = game::CrossManager::Instance().videoPlayer;
    const engine::Screen& screen = session->scene().screen();
    status =
        nlohmann::json{
            {"loaded", game::Menus::Instance().loadingIsOver},
            {"phase", static_cast<int>(levels.phase())},
            {"level", levels.currentLevel},
            {"coins", game::CoinManager::Instance().coins},
            {"leverTilt", leverTilt(session->scene())},
            {"timeScale", session->scene().clock().timeScale()},
            {"promotionSeconds", promotion ? promotion->time() : 0.0},
            {"screen", {screen.width, screen.height}},
            {"insets", {screen.insets.top, screen.insets.right, screen.insets.bottom, screen.insets.left}}}
            .dump();
    return status.c_str();
}

int main(int, char** argv) {
    const auto assets = app::AssetFolder::ofRunningBinary(argv[0]);
    app::Options options;
    options.dataDir = dataFolder;
    // The session lives as long as the page: the browser's loop calls into it after main returns.
    session = new app::GameSession(options, assets);
    platform::WebApp::Options page{
        assets.fontFolder(), dataFolder, {}, std::make_shared<platform::PageSafeArea>()};
    if (recessBotAsked() != 0) {
        page.beforeFrame = [bot = std::make_shared<game::Bot>(session->scene())] { bot->step(); };
    }
    return platform::WebApp::start(session->scene(), page) ? 0 : 2;
}
