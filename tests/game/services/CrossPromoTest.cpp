/*
 * Runs the whole game against a local HTTPS server and follows a promotion from its JSON document
 * to the panel on screen: download, choice of game, playback, tap, and hiding by other screens.
 * The builders make the document, serve puts it on the server, and startGame points the game's
 * settings at it, so serve is called first wherever a document is wanted. Tests then wait with
 * waitFor, because the download and the decoding need real time as well as frames, and read the
 * result from the managers' shared instances.
 */
#include "engine/core/GameObject.h"
#include "engine/services/ServiceHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/flow/Menus.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/railvex/RailvexManager.h"
#include "game/services/CrossManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::test::LocalHttpServer;
using game::CrossManager;
using nlohmann::json;

constexpr const char* ownIdentifier = "com.recess.game";

// The link may stay empty when a clip of that name is in the shipped folder, as with promo_lanes
// and promo_cells.
json video(const std::string& name, const std::string& link, bool available = true) {
    return {{"name", name}, {"available", available}, {"link", link}};
}

// The default bundle differs from ownIdentifier, because a game that promotes itself is not shown.
// In the tracker, {0} stands for this game's identifier and {1} for a label describing the
// promotion.
json promotedGame(const std::string& name, int index, std::vector<json> videos,
                  const std::string& tracker = "https://t.example/c?app={0}&l={1}",
                  const std::string& bundle = "com.other.game") {
    return {{"gameName", name},           {"bundleID", bundle},         {"index", index},
            {"available", true},          {"availableOnAndroid", true}, {"VideoContent", videos},
            {"clickTrackerURL", tracker}, {"impressionTrackerURL", ""}};
}

// One button text and one colour leave nothing to choose between, so tests can expect exactly
// "Play" and FF8800.
std::string document(std::vector<json> games) {
    return json{{"PlayNow", {"Play"}}, {"Colors", {"FF8800"}}, {"gameData", games}}.dump();
}

// The whole game, with the promotion document served over HTTPS by a local server whose certificate
// the game trusts through the settings.
class CrossPromoTest : public ::testing::Test {
protected:
    CrossPromoTest()
        : certificate(LocalHttpServer::Certificate::generate(folder.path())), server(certificate) {}

    void serve(std::string body) {
        LocalHttpServer::Response response;
        response.body = std::move(body);
        server.respond("/games.json", response);
    }

    void startGame(const std::string& address) {
        game::GameSettings settings = game::GameSettings::load(RECESS_SOURCE_DIR "/config/settings.json");
        settings.crossPromoUrl = address;
        // Names the server's generated certificate as trusted, which the HTTPS download depends
        // on.
        settings.trustedCaFile = certificate.certificateFile.string();
        settings.crossVideoFolder = RECESS_SOURCE_DIR "/assets/CrossVideos";
        // Keeps the wait for a loaded ad short; the second chance after a loss is tested with a
        // video ready.
        settings.adLoadLatencySeconds = 0.1;
        harness =
            std::make_unique<testing_support::GameHarness>(testing_support::GameHarness::Options{}, settings);
        // Belongs to the scene just built, so each startGame has to install it again.
        harness->scene().system<engine::ServiceHost>().setUrlOpener(
            [this](const std::string& page) { opened.push_back(page); });
    }
    void startGame() { startGame(server.url("/games.json")); }

    // Frames of game time with real time between them: the download and the decoding run on threads.
    bool waitFor(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        // The limit counts real time, not game time. The condition is tested before the deadline,
        // so one that already holds runs no frame at all.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            harness->frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Sleeps after each frame so that the decoding thread can keep up: 30 frames give it at least
    // 60 ms.
    void framesOfRealTime(int count) {
        for (int i = 0; i < count; ++i) {
            harness->frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    CrossManager& cross() { return CrossManager::Instance(); }
    bool panelShown() { return cross().ownCanvas && cross().ownCanvas->enabled(); }
    // Both are needed, since a level can already be waiting while the loading screen still covers
    // it.
    bool waiting() {
        return game::Menus::Instance().loadingIsOver &&
               game::MiniGamesManager::Instance().waitingToPlayMiniGame();
    }
    // True only when the panel is visible, the chosen video has this name and the player is
    // running, so a clip that is prepared but paused does not count. The optional is tested before
    // it is read.
    bool showsVideo(const std::string& name) {
        return panelShown() && cross().videoContent && cross().videoContent->name == name &&
               cross().videoPlayer->isPlaying();
    }
    engine::Vector2 buttonCentre() {
        return cross().buttonImage->gameObject().getComponent<engine::RectTransform>()->screenRect().center();
    }

    engine::test::LogCapture log;
    // The folder, the certificate and the server must stay in this order, because members are
    // built in order of declaration and each of these needs the one before. The harness comes
    // after them and is therefore destroyed first, while the server and the certificate file still
    // exist.
    engine::test::TempFolder folder;
    LocalHttpServer::Certificate certificate;
    LocalHttpServer server;
    std::unique_ptr<testing_support::GameHarness> harness;
    std::vector<std::string> opened;
};

TEST_F(CrossPromoTest, AShippedClipPlaysOnTheWaitingScreenAndPausesWhenTheLevelStarts) {
    // Its link is unreachable: the shipped clip of the same name plays instead of the download.
    serve(document({promotedGame("Lanes", 1, {video("promo_lanes", server.url("/unreachable.mp4"))})}));
    startGame();
    ASSERT_TRUE(waitFor([&] { return waiting() && showsVideo("promo_lanes"); }));
    framesOfRealTime(3);
    EXPECT_EQ(cross().gameName->text(), "Lanes");
    EXPECT_EQ(cross().playText->text(), "Play");
    EXPECT_EQ(cross().buttonImage->color, engine::Color::hex(0xFF8800));
    EXPECT_EQ(server.requestCount("/unreachable.mp4"), 0);
    EXPECT_GT(log.count("Requested with success!"), 0);

    // A tap away from the promotion's button starts the level.
    harness->tap(harness->screenCenter());
    ASSERT_TRUE(game::MiniGamesManager::Instance().playingMiniGame());
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(cross().IsPromoPlaying());
    // Paused, not stopped, so that a later show can go on with the same clip.
    EXPECT_TRUE(cross().videoPlayer->isPaused());
}

TEST_F(CrossPromoTest, AStreamThatFailsIsSkippedForTheNextGameInIndexOrder) {
    // Cells stands first in the document but has index 2, so asking for Broken first shows that
    // the index decides and not the position in the list.
    serve(document({promotedGame("Cells", 2, {video("promo_cells", "")}),
                    promotedGame("Broken", 1, {video("broken", server.url("/missing.mp4"))})}));
    startGame();
    ASSERT_TRUE(waitFor([&] { return showsVideo("promo_cells"); }));
    // The game with index 1 came first: its stream was asked for, failed (404), and was skipped.
    EXPECT_EQ(server.requestCount("/missing.mp4"), 1);
    EXPECT_EQ(cross().currentGame->gameName, "Cells");
    EXPECT_GT(log.count("video: "), 0);
}

TEST_F(CrossPromoTest, TheTapOpensTheTrackingAddressAndRepeatsWithoutRestartingTheAnimation) {
    serve(document({promotedGame("Lanes", 1, {video("promo_lanes", "")})}));
    startGame();
    ASSERT_TRUE(waitFor([&] { return waiting() && showsVideo("promo_lanes"); }));
    framesOfRealTime(2);
    harness->tap(buttonCentre());
    ASSERT_EQ(opened.size(), 1U);
    // The label joins the colour, the button text and the video name with hyphens, which gives
    // FF8800-Play-promo_lanes for this document.
    EXPECT_EQ(opened[0],
              std::string("https://t.example/c?app=") + ownIdentifier + "&l=FF8800-Play-promo_lanes");
    ASSERT_TRUE(cross().tapAnimating);
    engine::Transform& panel = *cross().ownCanvas->transform().children().front();
    EXPECT_GT(panel.localScale().x, 1.0F);
    // This second tap falls inside the animation: the page opens again, but the running animation
    // is left to finish.
    harness->tap(buttonCentre());
    EXPECT_EQ(opened.size(), 2U);
    EXPECT_TRUE(harness->runUntil([&] { return !cross().tapAnimating; }, 1.0));
    // A restart that took the enlarged panel as its resting size would end above 1, so the exact
    // value matters.
    EXPECT_FLOAT_EQ(panel.localScale().x, 1.0F);
}

TEST_F(CrossPromoTest, AMalformedTrackingFormatIsReportedAndOpensNothing) {
    // The first two are printf formats without a numbered placeholder, the third asks for {2} when
    // only {0} and {1} exist, and the last has a valid placeholder but is not a web address.
    for (const char* format : {"%n", "%s%s%s", "https://t.example/{2}", "javascript:alert({1})"}) {
        opened.clear();
        serve(document({promotedGame("Lanes", 1, {video("promo_lanes", "")}, format)}));
        startGame();
        ASSERT_TRUE(waitFor([&] { return waiting() && showsVideo("promo_lanes"); })) << format;
        harness->tap(buttonCentre());
        EXPECT_TRUE(opened.empty()) << format;
        EXPECT_GT(log.count("nothing opened"), 0) << format;
    }
}

// One document that must stay silent. The name labels the failure messages and, with its spaces
// replaced, the test itself; plainHttp chooses which of the two servers the game is pointed at.
struct SilentCase {
    const char* name;
    std::string body;
    bool plainHttp = false;
};

class CrossPromoSilent : public CrossPromoTest, public ::testing::WithParamInterface<SilentCase> {};

// Whatever the document or its transport, these never show the panel.
TEST_P(CrossPromoSilent, ThePanelNeverShows) {
    const SilentCase& c = GetParam();
    // Both servers hold the same body, so the plain one could answer if it were asked. Its request
    // count must stay at zero in every case, not only in the plain http one.
    LocalHttpServer plain;
    LocalHttpServer::Response response;
    response.body = c.body;
    plain.respond("/games.json", response);
    serve(c.body);
    startGame(c.plainHttp ? plain.url("/games.json") : server.url("/games.json"));
    ASSERT_TRUE(waitFor([&] { return waiting(); }));
    // Reaching the waiting screen is not enough to prove silence, so the panel gets three more
    // seconds of game time and then real time for the threads.
    harness->seconds(3.0);
    framesOfRealTime(30);
    EXPECT_FALSE(panelShown()) << c.name;
    EXPECT_FALSE(cross().videoContent.has_value()) << c.name;
    EXPECT_EQ(plain.requestCount(), 0) << "plain http must never be asked";
}

// The plain http document shows the panel over HTTPS in the tests above, so only the transport
// silences it here. The "no available video" case differs from it only in the false given to
// video().
INSTANTIATE_TEST_SUITE_P(
    Documents, CrossPromoSilent,
    ::testing::Values(
        SilentCase{"not JSON", "<html>busy</html>"},
        SilentCase{"contains error", R"({"error": "quota", "gameData": [])" + std::string("]}")},
        SilentCase{"only this game", document({promotedGame("Recess", 1, {video("promo_lanes", "")},
                                                            "https://t/{0}", ownIdentifier)})},
        SilentCase{"no available video",
                   document({promotedGame("Lanes", 1, {video("promo_lanes", "", false)})})},
        SilentCase{"plain http", document({promotedGame("Lanes", 1, {video("promo_lanes", "")})}), true}),
    [](const ::testing::TestParamInfo<SilentCase>& param) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "not JSON"
        // becomes "not_JSON".
        std::string name = param.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(CrossPromoTest, TheDevelopmentKeysShowAndHideThePanel) {
    serve(document({promotedGame("Lanes", 1, {video("promo_lanes", "")})}));
    startGame();
    ASSERT_TRUE(waitFor([&] { return waiting() && showsVideo("promo_lanes"); }));
    // The key is read during the frame that follows, so each press needs its own frame before the
    // checks.
    harness->scene().input().pressKey('h');
    harness->frame();
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(cross().videoPlayer->isPaused());
    harness->scene().input().pressKey('s');
    harness->frame();
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(cross().videoPlayer->isPlaying()) << "a hidden panel resumes its paused video";
}

TEST_F(CrossPromoTest, TheScreensShowAndHideThePanelThroughALossAndTheKidRoom) {
    serve(document({promotedGame("Lanes", 1, {video("promo_lanes", "")})}));
    startGame();
    ASSERT_TRUE(waitFor([&] { return waiting() && showsVideo("promo_lanes"); }));
    auto& loop = game::MiniGamesManager::Instance();
    // The second chance is offered only with a video ready, so the loss below has to wait for the
    // ad to load.
    ASSERT_TRUE(waitFor([&] { return loop.videoAvailable; }));
    harness->tap(harness->screenCenter());
    ASSERT_TRUE(loop.playingMiniGame());
    EXPECT_FALSE(panelShown());

    // A loss with a video ready offers the second chance, which keeps the panel away...
    game::RailvexManager::Instance().levelFailed();
    ASSERT_TRUE(waitFor([&] { return game::Menus::Instance().secondChanceActive; }));
    EXPECT_FALSE(panelShown());
    // ...until the offer runs out and the loss screen stays.
    ASSERT_TRUE(waitFor([&] { return !game::Menus::Instance().secondChanceActive; }));
    EXPECT_TRUE(panelShown());

    // The shop hides the panel on top of the loss screen; coming back must restart the clip as
    // well as show the canvas.
    game::Menus::Instance().goToShop();
    EXPECT_FALSE(panelShown());
    game::Menus::Instance().goToGame();
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(cross().videoPlayer->isPlaying());
}

TEST_F(CrossPromoTest, TheDownloadWaitsForTheNetwork) {
    serve(document({promotedGame("Lanes", 1, {video("promo_lanes", "")})}));
    startGame();
    bool reachable = false;
    // Replaced before the test's first frame, so no download can start ahead of it. The flag is
    // captured by reference, and setting it later opens the network without touching the manager
    // again.
    cross().networkReachable = [&] { return reachable; };
    harness->seconds(2.0);
    EXPECT_EQ(server.requestCount(), 0);
    reachable = true;
    ASSERT_TRUE(waitFor([&] { return cross().games.has_value(); }));
    // Exactly one request: the two seconds of waiting did not queue up further downloads.
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(CrossPromoTest, AFailedDownloadIsLoggedWithTheDocumentName) {
    // Nothing is served at this path, so the server answers 404. The log names the document by the
    // last part of the address, games.json.
    startGame(server.url("/missing/games.json"));
    ASSERT_TRUE(waitFor([&] { return log.count("games.json: Error: HTTP status 404") > 0; }));
    EXPECT_FALSE(cross().games.has_value());
}

TEST_F(CrossPromoTest, AVideoHiddenWhileItPreparesWaitsPausedForTheNextShow) {
    serve(document({promotedGame("Lanes", 1, {video("promo_lanes", "")})}));
    startGame();
    // Holding the network back until the waiting screen lets the test decide when the document
    // arrives, and so call show and hide before the video can be ready.
    bool reachable = false;
    cross().networkReachable = [&] { return reachable; };
    ASSERT_TRUE(waitFor([&] { return waiting(); }));
    reachable = true;
    ASSERT_TRUE(waitFor([&] { return cross().games.has_value(); }));
    cross().ShowPromo();
    cross().HidePromo(); // as a level starting in the same frame
    // The preparation goes on while the panel is hidden; only the playback is held back.
    ASSERT_TRUE(waitFor([&] { return cross().videoPlayer->isPrepared(); }));
    framesOfRealTime(5);
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(cross().videoPlayer->isPaused());
    // Still at zero after five more frames, so the next show plays the clip from its beginning.
    EXPECT_EQ(cross().videoPlayer->time(), 0.0);
    cross().ShowPromo();
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(showsVideo("promo_lanes"));
}

} // namespace
