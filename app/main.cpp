#include "app/AssetFolder.h"
#include "app/BotRecord.h"
#include "app/Catalog.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "engine/log/Log.h"
#include "game/bot/Bot.h"
#include "game/flow/Menus.h"
#include "game/flow/MiniGameRegistry.h"
#include "game/flow/MiniGamesManager.h"
#include "game/kidroom/KidRoomManager.h"
#include "game/kidroom/ShopObject.h"
#include "game/rewards/KeyManager.h"
#include "game/rewards/OneTimeOffer.h"
#include "game/rewards/SmallChestManager.h"
#include "game/scene/SoundBank.h"
#include "platform/headless/HeadlessLoop.h"
#ifdef RECESS_HAS_WINDOW
#include "platform/sdl/SdlApp.h"
#endif

#include <cstdio>

namespace {

constexpr double levelTimeLimitSeconds = 600.0;

struct BotTally {
    int won = 0;
    int lost = 0;
    int finished = 0;
};

// Prints and records the level the bot finished last frame, if any; false when a level has run too long.
bool reportLevel(game::Bot& bot, BotTally& tally, app::BotRecord& record) {
    if (const auto level = bot.takeFinishedLevel()) {
        record.add(*level);
        ++tally.finished;
        tally.won += level->outcome == game::Bot::Outcome::Won ? 1 : 0;
        tally.lost += level->outcome == game::Bot::Outcome::Lost ? 1 : 0;
        std::printf("level %d minigame %d %s coins %.0f seconds %.2f\n", level->number, level->miniGame,
                    game::Bot::toString(level->outcome), static_cast<double>(level->coins), level->seconds);
        std::fflush(stdout); // a killed bot still leaves every level it reported
    } else if (bot.levelSeconds() > levelTimeLimitSeconds) {
        std::fprintf(stderr, "recess: level did not end within %.0f simulated seconds\n",
                     levelTimeLimitSeconds);
        return false;
    }
    return true;
}

int runBot(app::GameSession& session, int levels) {
    game::Bot bot(session.scene());
    BotTally tally;
    app::BotRecord record(session.dataFolder());
    double simulated = 0.0;
    while (tally.finished < levels) {
        bot.step();
        platform::HeadlessLoop::run(session.scene(), platform::HeadlessLoop::frameSeconds);
        simulated += platform::HeadlessLoop::frameSeconds;
        if (!reportLevel(bot, tally, record)) {
            return 1;
        }
    }
    std::printf("levels %d won %d lost %d simulated_seconds %.0f\n", tally.finished, tally.won, tally.lost,
                simulated);
    return 0;
}

// `--minigame`: every level from now on plays that one; false when no mini-game has that name or id.
bool chooseMiniGame(const app::Options& options) {
    if (!options.miniGame) {
        return true;
    }
    const auto id = game::MiniGameRegistry::Instance().find(*options.miniGame);
    if (!id) {
        std::fprintf(stderr, "recess: no mini-game %s\n%s", options.miniGame->c_str(),
                     app::CommandLine::usage().c_str());
        return false;
    }
    game::MiniGamesManager::Instance().playOnly(*id);
    return true;
}

// `--shop ROOM`: once the first level waits, the shop screen at that room, its panel open with
// `--shop-panel`, or the menu of its first object-shop spot with `--object-shop`. True once done (or
// when not asked for).
bool openShop(const app::Options& options) {
    if (!options.shopRoom) {
        return true;
    }
    game::Menus& menus = game::Menus::Instance();
    if (menus.inShop) {
        return true;
    }
    if (!menus.loadingIsOver || !game::MiniGamesManager::Instance().waitingToPlayMiniGame()) {
        return false;
    }
    menus.goToShop();
    game::KidRoomManager& room = game::KidRoomManager::Instance();
    if (*options.shopRoom == 2) {
        room.moveRightRoom();
    }
    if (options.shopPanel) {
        room.openKidRoomShop();
    }
    if (options.objectShop) {
        const engine::GameObject& shown = *room.kidRooms[static_cast<std::size_t>(room.currentKidRoom)];
        if (auto* spot = shown.getComponentInChildren<game::ShopObject>(true)) {
            spot->openMenu();
        }
    }
    return true;
}

// `--reward SCREEN`: once the first level waits, that reward screen as a player meets it. True once
// done (or when not asked for).
bool openReward(const app::Options& options, bool& opened) {
    if (!options.reward || opened) {
        return true;
    }
    game::Menus& menus = game::Menus::Instance();
    if (!menus.loadingIsOver || !game::MiniGamesManager::Instance().waitingToPlayMiniGame()) {
        return false;
    }
    opened = true;
    const std::string& screen = *options.reward;
    if (screen == "chest" || screen == "smallchest") {
        // As after a win: the level's screens and set give way to the room.
        menus.setFalse();
        menus.setFalse3D();
        game::MiniGamesManager::Instance().winScreenShown(); // a tap on a chest does not start the level
        menus.shopButton->setActive(false);
        menus.jackpotButton->setActive(false);
        if (screen == "chest") {
            game::KeyManager::Instance().openChestMenu();
        } else {
            game::SmallChestManager::Instance().openChestMenu();
        }
    } else if (screen == "backpack") {
        menus.watchAndGetAnim();
    } else if (screen == "offer") {
        game::OneTimeOffer::Instance().openOffer();
    } else {
        menus.openJackpot();
    }
    return true;
}

// `--screen SCREEN`: once the first level waits, it starts as after the player's tap and, for the
// end screens, ends at once through the level loop. True once done (or when not asked for).
bool goToScreen(const app::Options& options, bool& done) {
    if (!options.screen || done) {
        return true;
    }
    game::MiniGamesManager& loop = game::MiniGamesManager::Instance();
    if (!game::Menus::Instance().loadingIsOver || !loop.waitingToPlayMiniGame()) {
        return false;
    }
    done = true;
    loop.startMiniGame();
    if (*options.screen == "win") {
        loop.miniGameCompleted();
    } else if (*options.screen == "loss") {
        loop.miniGameFailed();
    }
    return true;
}

int runHeadless(const app::Options& options, const app::AssetFolder& assets) {
    if (options.bot) {
        engine::Log::setQuiet(true); // standard output carries the report; the log goes to the data folder
    }
    app::GameSession session(options, assets);
    if (!chooseMiniGame(options)) {
        return 2;
    }
    if (options.bot) {
        return runBot(session, options.levels.value_or(0));
    }
    platform::HeadlessLoop::run(session.scene(), options.seconds.value_or(0.0));
    return 0;
}

#ifdef RECESS_HAS_WINDOW
int runWindow(const app::Options& options, const app::AssetFolder& assets) {
    game::SoundBank::prepare(); // while the display and GL start up
    auto window = platform::SdlApp::open(
        {options.width, options.height, options.screenshot, options.screenshotAfter, options.measureSeconds,
         assets.fontFolder(), options.fast, std::make_shared<platform::FixedSafeArea>(options.safeArea)});
    if (!window) {
        return 2;
    }
    app::GameSession session(options, assets);
    if (!chooseMiniGame(options)) {
        return 2;
    }
    if (!options.bot) {
        bool rewardOpened = false;
        bool screenReached = false;
        return window->run(session.scene(), [&] {
            openShop(options);
            openReward(options, rewardOpened);
            goToScreen(options, screenReached);
            return true;
        });
    }
    // The bot plays in the window as it does headless, for watching and for measuring play.
    game::Bot bot(session.scene());
    BotTally tally;
    app::BotRecord record(session.dataFolder());
    return window->run(session.scene(), [&] {
        bot.step();
        return reportLevel(bot, tally, record) && tally.finished < options.levels.value_or(0);
    });
}
#endif

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = app::CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "recess: %s\n%s", error.c_str(), app::CommandLine::usage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", app::CommandLine::usage().c_str());
        return 0;
    }
    if (options->catalog) {
        std::printf("%s", app::Catalog::json().c_str());
        return 0;
    }
    const auto assets = app::AssetFolder::ofRunningBinary(argv[0]);
    if (!options->headless) {
#ifdef RECESS_HAS_WINDOW
        return runWindow(*options, assets);
#else
        engine::Log::line("recess: this build has no window; run with --headless");
        return 2;
#endif
    }
    return runHeadless(*options, assets);
}
