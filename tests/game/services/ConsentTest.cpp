/*
 * Checks how the consent state in the settings and the stored gdprConsent value decide whether the
 * consent menu holds the game back. The fixture starts in the "applies" state and taps the menu's
 * objects by name; consent reaches the service and the store only when confirm is tapped with the
 * toggle on. The table test covers the states that start at once, and the last test takes the menu
 * away.
 */
#include "engine/ui/Button.h"
#include "game/services/ui/ConsentButton.h"
#include "tests/game/services/ServicesScene.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ServicesScene;

game::GameSettings consent(const char* state) {
    game::GameSettings s = ServicesScene::quickSettings();
    s.adConsentState = state;
    return s;
}

class ConsentAppliesTest : public ::testing::Test {
protected:
    // A function that returns a value cannot use ASSERT_, so a missing object is recorded as a
    // failure and the origin returned, which avoids going through a null pointer.
    engine::Vector2 at(const char* name) {
        engine::GameObject* object = game.harness.scene().find(name);
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr ? ServicesScene::centreOf(*object->getComponent<engine::Button>())
                                 : engine::Vector2{};
    }
    bool menuShown() const { return game.ads->gdprMenu->activeSelf(); }
    // Long enough for a press animation and the confirm delay.
    void settle() { game.harness.seconds(0.5); }

    // Built anew for each test with nothing stored by the fixture, so gdprConsent has no earlier
    // answer that would skip the menu.
    ServicesScene game{consent("applies")};
};

TEST_F(ConsentAppliesTest, TheLoadingScreenStaysUntilTheToggleIsOnAndConfirmed) {
    // Twice the loading screen's 1.5 s minimum, so a screen that is still up is being held by the
    // menu and not by its own timer.
    game.harness.seconds(3.0);
    EXPECT_TRUE(menuShown());
    EXPECT_FALSE(game.ads->canStart);
    EXPECT_FALSE(game.menus->loadingIsOver);

    game.harness.tap(at("ConsentConfirm"));
    settle();
    EXPECT_TRUE(menuShown());
    EXPECT_FALSE(game.ads->canStart);

    game.harness.tap(at("ConsentToggle"));
    settle();
    EXPECT_TRUE(game.ads->consentState);
    // The toggle changes only consentState; the service hears of it when confirm is tapped.
    EXPECT_FALSE(game.service().hasUserConsent());
    game.harness.tap(at("ConsentConfirm"));
    settle();
    EXPECT_FALSE(menuShown());
    EXPECT_TRUE(game.ads->canStart);
    EXPECT_TRUE(game.service().hasUserConsent());
    EXPECT_EQ(game.store().GetInt("gdprConsent", 0), 1);
    EXPECT_TRUE(game.reachWaitingLevel());
}

TEST_F(ConsentAppliesTest, TheToggleTurnedOffAgainMakesConfirmDoNothing) {
    game.harness.seconds(1.0);
    game.harness.tap(at("ConsentToggle"));
    settle();
    game.harness.tap(at("ConsentToggle"));
    settle();
    EXPECT_FALSE(game.ads->consentState);
    game.ads->closeGDPR(); // even called directly, confirming with the toggle off does nothing
    game.harness.tap(at("ConsentConfirm"));
    settle();
    EXPECT_TRUE(menuShown());
    EXPECT_FALSE(game.ads->canStart);
    EXPECT_EQ(game.store().GetInt("gdprConsent", 0), 0);
}

TEST_F(ConsentAppliesTest, ThePrivacyPolicyLinkOpensThePolicyPage) {
    std::vector<std::string> opened;
    // Collects the address in a list in place of opening a page.
    game.harness.scene().system<engine::ServiceHost>().setUrlOpener(
        [&](const std::string& address) { opened.push_back(address); });
    game.harness.seconds(1.0);
    game.harness.tap(at("PrivacyPolicyLink"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/privacy"}));
    EXPECT_TRUE(menuShown());
}

TEST(ConsentTest, ConsentAlreadyGivenOrNotAskedForStartsAtOnce) {
    struct Case {
        const char* state;
        int storedConsent;
        bool consentGiven;
        int consentAfter;
    };
    // A stored 1 skips the menu while the service's own flag stays false. "does_not_apply" sets
    // both the flag and the stored value, and "unknown" sets neither, yet both start without
    // asking.
    const std::vector<Case> cases{
        {"applies", 1, false, 1},
        {"does_not_apply", 0, true, 1},
        {"unknown", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " stored " + std::to_string(c.storedConsent));
        ServicesScene game(consent(c.state),
                           [&](engine::SettingsStore& s) { s.SetInt("gdprConsent", c.storedConsent); });
        game.harness.frames(3);
        EXPECT_TRUE(game.ads->canStart);
        EXPECT_FALSE(game.ads->gdprMenu->activeSelf());
        EXPECT_EQ(game.service().hasUserConsent(), c.consentGiven);
        EXPECT_EQ(game.store().GetInt("gdprConsent", 0), c.consentAfter);
        game.harness.seconds(1.5);
        EXPECT_TRUE(game.menus->loadingIsOver); // at the loading screen's own minimum
    }
}

TEST(ConsentTest, WithoutAConsentMenuTheGameStartsWithoutConsentRatherThanWaitForEver) {
    ServicesScene game(consent("applies"));
    // Removed before the test's first frames, so the start-up code meets the missing menu when it
    // decides whether to wait.
    game.ads->gdprMenu = nullptr;
    game.harness.frames(3);
    EXPECT_TRUE(game.ads->canStart);
    EXPECT_FALSE(game.service().hasUserConsent());
    EXPECT_EQ(game.store().GetInt("gdprConsent", 0), 0);
}

} // namespace
