/*
 * Builds a small scene with the service components, the menus, the level loop and a single mini
 * game, and offers the steps a player would take on it. The constructor fills the store and sets
 * the event observer before it adds components, links them, and wakes the scene last. The steps
 * build on each other, from the waiting level to a started and then a won one, and return false
 * when a state is not reached in time. Tests note the size of the event list and later read what
 * was added.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/AdMediationService.h"
#include "engine/services/ServiceHost.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/CameraChangeView.h"
#include "game/flow/CoinManager.h"
#include "game/flow/Menus.h"
#include "game/flow/MenusAnimator.h"
#include "game/flow/MiniGameRegistry.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/railvex/RailvexManager.h"
#include "game/scene/ConsentPanelBuilder.h"
#include "game/scene/GameScene.h"
#include "game/services/Ads.h"
#include "game/services/AdsInit.h"
#include "game/services/GameConfig.h"
#include "game/services/GameSettings.h"
#include "game/services/QuilloAds.h"
#include "game/services/QuilloAnalytics.h"
#include "tests/support/GameHarness.h"

#include <string>
#include <vector>

namespace testing_support {

// The game's service gateways with the level loop and the screens they call, on a scene built from
// settings the test chooses. Every event the gateways post is written down as "service kind name".
class ServicesScene {
public:
    // The shipped settings with a quick ad stand-in that needs no consent and no remote address.
    static game::GameSettings quickSettings() {
        game::GameSettings s = game::GameSettings::load(RECESS_SOURCE_DIR "/config/settings.json");
        s.remoteConfigUrl.clear();
        s.adLoadLatencySeconds = 0.1;
        // With every load filled, results do not depend on chance; tests that need failures
        // configure the service themselves.
        s.adFillRate = 1.0;
        s.adConsentState = "does_not_apply";
        return s;
    }

    explicit ServicesScene(const game::GameSettings& settings = quickSettings(),
                           const std::function<void(engine::SettingsStore&)>& seedStore = {})
        : harness({.buildGame = false}) {
        engine::Scene& scene = harness.scene();
        // Seeding comes before any component is added, so values are already in the store when
        // components start to read it. An empty function skips it.
        if (seedStore) {
            seedStore(harness.store());
        }
        // Set before the first gateway exists, so events posted while the scene wakes are recorded
        // too. The observer holds a pointer to this object, which must therefore stay at its
        // address.
        scene.system<engine::ServiceHost>().setEventObserver(
            [this](engine::EventService service, std::string_view kind, std::string_view name,
                   const nlohmann::json&) {
                events.push_back(std::string(engine::toString(service)) + " " + std::string(kind) + " " +
                                 std::string(name));
            });
        engine::Transform* managers = &scene.createObject("Managers").transform();
        scene.createObject("GameConfig", managers).addComponent<game::GameConfig>(settings);
        scene.createObject("Ads", managers).addComponent<game::Ads>();
        scene.createObject("AdsInit", managers).addComponent<game::AdsInit>();
        auto& analytics =
            scene.createObject("QuilloAnalytics", managers).addComponent<game::QuilloAnalytics>();
        ads = &scene.createObject("QuilloAds", managers).addComponent<game::QuilloAds>();
        // Uses the game's own wiring, so the links between analytics and ads under test are the
        // real ones.
        game::GameScene::wireServices(analytics, *ads);
        scene.createObject("CoinManager", managers).addComponent<game::CoinManager>();
        scene.createObject("MenusAnimator", managers).addComponent<game::MenusAnimator>();
        menus = &scene.createObject("Menus", managers).addComponent<game::Menus>();
        // These four objects have to be assigned by hand; the remote configuration tests read
        // their active state to see whether the menus followed.
        menus->keysObj = scene.createObject("Keys");
        menus->trainHeartsObj = scene.createObject("TrainHearts");
        menus->jackpotButtonParent = scene.createObject("JackpotButton");
        menus->watchAndGetObject = scene.createObject("WatchAndGet");
        scene.createObject("CameraChangeView", managers).addComponent<game::CameraChangeView>();
        game::MiniGameEntry train;
        train.manager = scene.createObject("RailvexManager", managers).addComponent<game::RailvexManager>();
        // The second-chance tests expect an offer after a loss in this game, the only one in the
        // registry.
        train.secondChance = true;
        scene.createObject("MiniGameRegistry", managers)
            .addComponent<game::MiniGameRegistry>()
            .add(std::move(train));
        loop = &scene.createObject("MiniGamesManager", managers).addComponent<game::MiniGamesManager>();
        ads->gdprMenu = game::ConsentPanelBuilder::build(scene);
        // Comes last, when the references set above are in place.
        scene.awakePending();
    }

    engine::AdMediationService& service() { return harness.scene().system<engine::AdMediationService>(); }
    engine::SettingsStore& store() { return harness.store(); }
    float coins() { return store().GetFloat("coins0", 0.0F); }

    // Gives the point in screen coordinates, as taps need it. The widget must have a
    // RectTransform, since the result is used without a check.
    static engine::Vector2 centreOf(const engine::Component& widget) {
        return widget.gameObject().getComponent<engine::RectTransform>()->screenRect().center();
    }

    // The loading screen is gone and the first level waits for its tap.
    bool reachWaitingLevel() {
        return harness.runUntil([&] { return menus->loadingIsOver && loop->waitingToPlayMiniGame(); }, 10.0);
    }

    bool startLevel() {
        if (!reachWaitingLevel()) {
            return false;
        }
        harness.tap(harness.screenCenter());
        // The state is read right after the tap, so the level has to start within the tap itself.
        return loop->playingMiniGame();
    }

    bool winLevel() {
        if (!startLevel()) {
            return false;
        }
        // The win is reported directly to the mini game's manager, without playing. The loop needs
        // some time to reach its finished state, hence the wait.
        game::RailvexManager::Instance().miniGameCompleted();
        return harness.runUntil([&] { return loop->finishedMiniGame(); }, 5.0);
    }

    bool videoShows() {
        return harness.runUntil([&] { return service().isShowing(); }, 2.0);
    }

    // Watches the video to its end and closes it with the close button; the result listener's second
    // has passed afterwards.
    bool watchVideo() {
        if (!videoShows()) {
            return false;
        }
        // The extra 0.1 s goes just past the end of the video, when the close button should be up.
        // If it is not active, the step fails here instead of tapping on nothing.
        harness.seconds(engine::AdMediationService::videoSeconds + 0.1);
        engine::Button* close = service().videoPanel().closeButton();
        if (!close->gameObject().activeInHierarchy()) {
            return false;
        }
        harness.tap(centreOf(*close));
        // The listener is called after a delay, so without this wait a test would find its results
        // still empty.
        harness.seconds(game::QuilloAds::rewardResultDelaySeconds + 0.1);
        return !service().isShowing();
    }

    // Closes the video with the small "x" half-way through its countdown.
    bool skipVideo() {
        if (!videoShows()) {
            return false;
        }
        // Half the length is well before the end, so the reward has not been earned when the video
        // closes.
        harness.seconds(engine::AdMediationService::videoSeconds * 0.5);
        harness.tap(centreOf(*service().videoPanel().skipButton()));
        harness.seconds(game::QuilloAds::rewardResultDelaySeconds + 0.1);
        return !service().isShowing();
    }

    // The events posted from here on.
    std::vector<std::string> eventsSince(std::size_t mark) const {
        // The mark must not exceed the current size; a mark equal to it gives an empty list.
        return {events.begin() + static_cast<std::ptrdiff_t>(mark), events.end()};
    }

    GameHarness harness;
    std::vector<std::string> events;
    // The scene owns these components. The pointers are filled in by the constructor and stay
    // usable as long as the harness keeps the scene.
    game::QuilloAds* ads = nullptr;
    game::Menus* menus = nullptr;
    game::MiniGamesManager* loop = nullptr;
};

} // namespace testing_support
