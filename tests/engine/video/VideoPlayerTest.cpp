/*
 * Plays real video sources into a small texture and checks the order of the player's callbacks,
 * its clock and the picture updates. The fixture turns each callback into a word in events, and
 * runUntil() steps the scene until a condition holds or real time runs out. Tests compare events,
 * time() and the texture's version, which rises as pictures arrive.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "engine/time/FrameLoop.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

const std::string clip = RECESS_SOURCE_DIR "/assets/CrossVideos/promo_lanes.mp4";

class VideoPlayerTest : public ::testing::Test {
protected:
    // The callbacks are in place before awakePending() wakes the component, so no event can be
    // missed.
    VideoPlayerTest() : player(scene.createObject("Video").addComponent<VideoPlayer>()) {
        player.targetTexture = Texture::create(64, 36);
        player.prepareCompleted = [this] { events.emplace_back("prepared"); };
        player.started = [this] { events.emplace_back("started"); };
        player.paused = [this] { events.emplace_back("paused"); };
        player.resumed = [this] { events.emplace_back("resumed"); };
        player.loopPointReached = [this] {
            events.emplace_back("end");
            // The time is taken inside the callback because the player may have moved on or reset
            // by the time the test looks.
            endedAt = player.time();
        };
        player.errorReceived = [this](const std::string&) { events.emplace_back("error"); };
        scene.awakePending();
    }

    // Steps 60 frames a second of game time, letting the decoding thread run between frames.
    bool runUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            FrameLoop::advance(scene, 1.0F / 60.0F);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    bool saw(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    test::LogCapture log;
    // Must stay above player, which is bound to a component created in this scene.
    Scene scene;
    VideoPlayer& player;
    std::vector<std::string> events;
    double endedAt = 0.0;
};

TEST_F(VideoPlayerTest, PlaysAShippedClipIntoTheTextureToItsEnd) {
    player.setClip(clip);
    player.Play();
    ASSERT_TRUE(runUntil([&] { return saw("started"); }));
    EXPECT_EQ(events.front(), "prepared");
    const std::uint64_t firstVersion = player.targetTexture->version();
    ASSERT_TRUE(runUntil([&] { return player.time() > 1.0; }));
    // About one second of play separates the two readings, so a texture that got only its first
    // picture fails here.
    EXPECT_GT(player.targetTexture->version(), firstVersion + 20) << "pictures must keep coming";
    ASSERT_TRUE(runUntil([&] { return saw("end"); }));
    EXPECT_NEAR(endedAt, 5.0, 0.1);
    EXPECT_FALSE(saw("error"));
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(VideoPlayerTest, APausedVideoHoldsItsPictureAndResumesWhereItWas) {
    player.setClip(clip);
    player.Play();
    ASSERT_TRUE(runUntil([&] { return player.time() > 0.5; }));
    player.Pause();
    const double heldAt = player.time();
    const std::uint64_t heldVersion = player.targetTexture->version();
    // Thirty frames are half a second of game time, enough for a running clock or a late picture
    // to show. Both comparisons are exact.
    for (int i = 0; i < 30; ++i) {
        FrameLoop::advance(scene, 1.0F / 60.0F);
    }
    EXPECT_EQ(player.time(), heldAt);
    EXPECT_EQ(player.targetTexture->version(), heldVersion);
    player.Play();
    ASSERT_TRUE(runUntil([&] { return player.time() > heldAt + 0.2; }));
    // The second Play() reports "resumed" and no second "started".
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "started", "paused", "resumed"}));
}

TEST_F(VideoPlayerTest, SourcesThatCannotPlayReportAnError) {
    test::LocalHttpServer plain;
    const std::vector<std::pair<VideoSource::Kind, std::string>> sources{
        {VideoSource::Kind::Clip, RECESS_SOURCE_DIR "/assets/CrossVideos/missing.mp4"},
        {VideoSource::Kind::Clip, RECESS_SOURCE_DIR "/assets/CrossVideos/README.md"},
        {VideoSource::Kind::Stream, plain.url("/clip.mp4")}, // plain http is refused
        {VideoSource::Kind::Stream,
         "https://127.0.0.1:" + std::to_string(test::LocalHttpServer::closedPort()) + "/c"},
    };
    for (const auto& [kind, location] : sources) {
        // The same player serves all the sources, so an error left from the previous one would
        // satisfy the wait below at once.
        events.clear();
        if (kind == VideoSource::Kind::Clip) {
            player.setClip(location);
        } else {
            player.setStream(location, {});
        }
        player.Play();
        EXPECT_TRUE(runUntil([&] { return saw("error"); })) << location;
        EXPECT_FALSE(player.isPrepared()) << location;
    }
    // The refusal comes before any connection: the local server never saw a request.
    EXPECT_EQ(plain.requestCount(), 0);
}

TEST_F(VideoPlayerTest, APauseWhilePreparingHoldsTheVideoUntilPlay) {
    player.setClip(clip);
    player.Prepare();
    // The pause arrives before there is a picture. Preparation still finishes, but the clock stays
    // at 0 and "started" waits for Play().
    player.Pause();
    ASSERT_TRUE(runUntil([&] { return player.isPrepared(); }));
    for (int i = 0; i < 10; ++i) {
        FrameLoop::advance(scene, 1.0F / 60.0F);
    }
    EXPECT_FALSE(saw("started"));
    EXPECT_EQ(player.time(), 0.0);
    player.Play();
    ASSERT_TRUE(runUntil([&] { return player.time() > 0.1; }));
    // "paused" comes before "prepared", and Play() reports "resumed" first because it lifts a
    // pause, then "started" as the first playback begins.
    EXPECT_EQ(events, (std::vector<std::string>{"paused", "prepared", "resumed", "started"}));
}

} // namespace
} // namespace engine
