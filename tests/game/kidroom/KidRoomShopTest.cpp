/*
 * Runs the room shop and the object shop through taps, swipes and direct calls to their managers,
 * then compares the store, the managers' fields and the active objects. Tests often put coins or
 * owned flags straight into the store, call getSavedStatus so that the room manager reads the
 * flags, act, and read the store back. ObjectShopTest builds on the room fixture, so it has the
 * same helpers. One test stands apart: it forks a child process to see that a purchase outlives a
 * kill.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/kidroom/KidRoomManager.h"
#include "game/kidroom/KidRoomRewardObject.h"
#include "game/kidroom/KidRoomShopDisplay.h"
#include "game/kidroom/ShopDisplay.h"
#include "game/kidroom/ShopManager.h"
#include "game/kidroom/ShopObject.h"
#include "game/scene/KidRoomShopBuilder.h"
#include "game/services/QuilloAnalytics.h"
#include "tests/game/flow/ScreenDriver.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using game::KidRoomManager;
using game::ShopManager;
using game::ShopObject;
using screens_test::ScreenDriver;
using testing_support::GameHarness;

constexpr int rug = 1;          // 60 coins in room 1, on the first page
constexpr int bookshelf = 5;    // 260 coins in room 1
constexpr int roomObjects = 14; // in each room

struct KidRoomShopTest : ::testing::Test {
    GameHarness harness;
    ScreenDriver screens{harness};
    KidRoomManager& room = KidRoomManager::Instance();

    // Sets the balance; it does not add to what is there.
    void giveCoins(float coins) { harness.store().SetFloat("coins0", coins); }

    // Marks the objects of a room as owned, where 0 is room 1 and 1 is room 2. The default of -1
    // matches no object, so the whole room is owned; ownRoom(0, 3) leaves just object 3 to buy.
    // The exception is written as 0, which also undoes an earlier purchase.
    void ownRoom(int which, int except = -1) {
        for (int n = 0; n < roomObjects; ++n) {
            harness.store().SetInt(KidRoomManager::kidStuffKey(which, n), n == except ? 0 : 1);
        }
        // The manager holds the flags in lists of its own, which this call refreshes from the
        // store.
        room.getSavedStatus();
    }

    void openShop() {
        ASSERT_TRUE(screens.waitForFirstLevel());
        ASSERT_TRUE(screens.tapButton("ShopButton"));
        ASSERT_TRUE(screens.menus.inShop);
    }

    void openPanel() {
        openShop();
        ASSERT_TRUE(screens.tapButton("DecorateButton"));
        ASSERT_TRUE(room.kidRoomOpen);
    }

    // Reads the object's own active flag, so it does not tell whether the room around it is on
    // screen.
    bool shownObject(int which, int n) const {
        const auto& objects = which == 0 ? room.kidStuffObjects : room.kidStuffObjects2;
        return objects[static_cast<std::size_t>(n)]->activeSelf();
    }
};

TEST_F(KidRoomShopTest, AFreshInstallHasRoomOneOpenAndNothingOwned) {
    EXPECT_EQ(harness.store().GetInt("roomUnlocked0", 0), 1);
    // One flag for each room: the first is open, the second locked.
    EXPECT_EQ(room.roomUnlocked, (std::vector<int>{1, 0}));
    for (int n = 0; n < roomObjects; ++n) {
        EXPECT_FALSE(shownObject(0, n));
        EXPECT_FALSE(shownObject(1, n));
    }
    openShop();
    EXPECT_TRUE(screens.shown("DecorateButton"));
    ASSERT_TRUE(screens.tapButton("RoomArrowRight"));
    harness.seconds(0.6);
    EXPECT_EQ(room.currentKidRoom, 1);
    EXPECT_TRUE(screens.shown("LockedRoomButton"));
    EXPECT_EQ(room.levelUnlockText.front()->text(), "Level 25");
}

TEST_F(KidRoomShopTest, BuyingThroughTheButtonsPaysOncePlacesTheObjectAndClosesThePanel) {
    giveCoins(100.0F);
    openPanel();
    ASSERT_TRUE(screens.tapButton(("Entry" + std::to_string(rug)).c_str()));
    // Keys of room 1 end with the object's number; those of room 2 add "room2" after it.
    EXPECT_EQ(harness.store().GetInt("kidStuff1", 0), 1);
    // 100 coins less 60 for the rug.
    EXPECT_FLOAT_EQ(harness.store().GetFloat("coins0", 0.0F), 40.0F);
    EXPECT_TRUE(shownObject(0, rug));
    // It pops in with a burst, which clears away when played out.
    const auto* pop = room.kidStuffObjects[rug]->getComponent<engine::Animator>();
    EXPECT_TRUE(pop->isInState("anim"));
    EXPECT_NE(harness.scene().find("UnlockExplosion"), nullptr);
    harness.seconds(2.0);
    EXPECT_EQ(harness.scene().find("UnlockExplosion"), nullptr);
    // The pop must end at the object's full size.
    EXPECT_FLOAT_EQ(room.kidStuffObjects[rug]->transform().localScale().x, 1.0F);
    // Buying closes the panel, which is why it is opened again below.
    EXPECT_FALSE(room.kidRoomOpen);
    EXPECT_FALSE(screens.shown("KidRoomShop"));

    // Owned, or too dear: nothing happens.
    ASSERT_TRUE(screens.tapButton("DecorateButton"));
    ASSERT_TRUE(screens.tapButton(("Entry" + std::to_string(rug)).c_str()));
    ASSERT_TRUE(screens.tapButton(("Entry" + std::to_string(bookshelf)).c_str()));
    EXPECT_FLOAT_EQ(harness.store().GetFloat("coins0", 0.0F), 40.0F);
    EXPECT_EQ(harness.store().GetInt("kidStuff5", 0), 0);
    // Unlike a purchase, a refused press leaves the panel open.
    EXPECT_TRUE(room.kidRoomOpen);
}

TEST_F(KidRoomShopTest, EntryStatesAndPricesFollowTheBalance) {
    // 80 coins lie between the prices of 60 and 90, so one fresh panel shows the affordable and
    // the too dear state, and object 0 the bought one.
    giveCoins(80.0F);
    harness.store().SetInt("kidStuff0", 1);
    // Object 0 was set in the store behind the manager's back, so it has to be read before the
    // panel is opened.
    room.getSavedStatus();
    openPanel();
    const auto& entries = room.kidRoomShopDisplay;
    EXPECT_TRUE(entries[0]->bought->activeSelf());
    EXPECT_TRUE(entries[rug]->canBuy->activeSelf());     // 60
    EXPECT_TRUE(entries[3]->noMoneyToBuy->activeSelf()); // 90
    EXPECT_EQ(entries[bookshelf]->priceText.front()->text(), "260");
    EXPECT_TRUE(room.warning->activeSelf());
}

TEST_F(KidRoomShopTest, OnlyASwipeLongerThanTwentyPixelsTurnsThePage) {
    openPanel();
    const engine::Vector2 from = screens.freeSpot() - engine::Vector2{0.0F, 500.0F};
    struct Case {
        float dx;
        float dy;
        int page;
    };
    // Right on the first page, short travel, vertical travel: nothing; a long left swipe turns.
    for (const Case c :
         {Case{-20.0F, 0.0F, 0}, Case{40.0F, 0.0F, 0}, Case{-15.0F, -60.0F, 0}, Case{-21.0F, 0.0F, 1}}) {
        // The cases share one panel, so each page number builds on the swipe before, and the one
        // that turns comes last. 20 pixels to the left do nothing and 21 turn the page, so the
        // limit itself does not count. The case of -15, -60 travels more than 20 pixels in all,
        // but too little of it sideways.
        harness.swipe(from, from + engine::Vector2{c.dx, c.dy});
        // Long enough for a slide to finish, as a swipe during one would be ignored.
        harness.seconds(0.3);
        EXPECT_EQ(room.currentShopMenu, c.page) << c.dx << ", " << c.dy;
    }
    // To the right again, which works now that there is a page to go back to.
    harness.swipe(from, from + engine::Vector2{60.0F, 0.0F});
    harness.seconds(0.3);
    EXPECT_EQ(room.currentShopMenu, 0);
}

TEST_F(KidRoomShopTest, PagesSlideFromTheSideAndASecondSlideWaitsForTheFirst) {
    openPanel();
    room.OnSwipeLeft();
    room.OnSwipeLeft(); // ignored: a slide is running
    harness.seconds(0.12);
    // Caught in the middle of the slide: the new page is on its way from 500 to 0 and the old one
    // from 0 to -500.
    const float incoming = room.shopMenus[1]->transform().localPosition().x;
    const float outgoing = room.shopMenus[0]->transform().localPosition().x;
    EXPECT_GT(incoming, 0.0F);
    EXPECT_LT(incoming, 500.0F);
    EXPECT_LT(outgoing, 0.0F);
    EXPECT_GT(outgoing, -500.0F);
    harness.seconds(0.2);
    // Page 1 and not 2: the second call was dropped, not kept for later.
    EXPECT_EQ(room.currentShopMenu, 1);
    EXPECT_FALSE(room.shopMenus[0]->activeSelf());
    EXPECT_FLOAT_EQ(room.shopMenus[1]->transform().localPosition().x, 0.0F);
    EXPECT_TRUE(room.arrowLeft->activeSelf());
    EXPECT_TRUE(room.arrowRight->activeSelf());
}

TEST_F(KidRoomShopTest, TheShopScreenDrawsItsBackgroundAndAnUnlockedRoomIsCelebrated) {
    openShop();
    const engine::Color sky = room.cam->backgroundColor;
    // The test accepts whichever of the manager's colours the background has.
    EXPECT_NE(std::find(room.camColors.begin(), room.camColors.end(), sky), room.camColors.end());
    // Called directly, so neither the price nor the state of room 1 comes into it.
    room.unlockRoom(1);
    EXPECT_EQ(harness.store().GetInt("roomUnlocked1", 0), 1);
    EXPECT_TRUE(screens.shown("NewRoomUnlockedMenu"));
    EXPECT_EQ(room.roomUnlocked[1], 1);
}

TEST_F(KidRoomShopTest, RoomTwoOpensOnceForItsPriceAfterRoomOneIsComplete) {
    giveCoins(5000.0F);
    // Object 3 is the one still missing from room 1.
    ownRoom(0, 3);
    openShop();
    ASSERT_TRUE(screens.tapButton("RoomArrowRight"));
    harness.seconds(0.6);
    ASSERT_TRUE(screens.tapButton("LockedRoomButton")); // room 1 incomplete: nothing
    EXPECT_EQ(room.roomUnlocked[1], 0);
    EXPECT_FLOAT_EQ(harness.store().GetFloat("coins0", 0.0F), 5000.0F);

    ownRoom(0);
    ASSERT_TRUE(screens.tapButton("LockedRoomButton"));
    EXPECT_EQ(harness.store().GetInt("roomUnlocked1", 0), 1);
    // 5000 less the room's price of 1000.
    EXPECT_FLOAT_EQ(harness.store().GetFloat("coins0", 0.0F), 4000.0F);
    // The press that buys the room does not open the panel as well; that takes a press of its own,
    // which must not charge again.
    EXPECT_FALSE(room.kidRoomOpen);
    ASSERT_TRUE(screens.tapButton("DecorateButton"));
    EXPECT_TRUE(room.kidRoomOpen);
    EXPECT_FLOAT_EQ(harness.store().GetFloat("coins0", 0.0F), 4000.0F);
}

TEST_F(KidRoomShopTest, PrizesComeFromRoomTwoOnceRoomOneIsCompleteEvenWhileLocked) {
    EXPECT_EQ(room.whichRoom(), 0);
    ownRoom(0);
    // The room that prizes come from, counted from 0. It moves on when room 1 is complete, whether
    // or not room 2 has been opened.
    EXPECT_EQ(room.whichRoom(), 1);
    ASSERT_TRUE(room.randomPrize());
    // Kept before the prize is given, so the key below names the object that was drawn.
    const int prize = room.randomPrizeNumber;
    room.givePrize();
    EXPECT_EQ(harness.store().GetInt("kidStuff" + std::to_string(prize) + "room2", 0), 1);
    // A prize from room 2 does not open the room.
    EXPECT_EQ(harness.store().GetInt("roomUnlocked1", 0), 0);
}

TEST_F(KidRoomShopTest, TheOffersFollowHowManyObjectsAreLeft) {
    ownRoom(0, bookshelf);
    room.randomPrizeOneOffer();
    // With one object left there is nothing else to offer, so it fills all three places.
    EXPECT_EQ(room.randomPrizeOneTimeOffer, (std::vector<int>{bookshelf, bookshelf, bookshelf}));
    EXPECT_FLOAT_EQ(room.oneTimeOfferPrice[0], 130.0F); // half of 260

    // The draw is random, so it is repeated to make a wrong pair likely to show.
    for (int round = 0; round < 20; ++round) {
        // Now the rug and the bookshelf are left: the first two offers share one of them and the
        // third has the other.
        harness.store().SetInt("kidStuff" + std::to_string(rug), 0);
        room.getSavedStatus();
        room.randomPrizeOneOffer();
        const auto& offers = room.randomPrizeOneTimeOffer;
        EXPECT_NE(offers[2], offers[1]);
        EXPECT_EQ(offers[0], offers[1]);
        EXPECT_EQ(room.randomPrizeNumber, offers[0]);
    }
    // The argument is the place in the list of offers, not the number of the object.
    room.givePrizeOneOffer(2);
    EXPECT_EQ(room.kidStuffUnlocked[static_cast<std::size_t>(room.randomPrizeOneTimeOffer[2])], 1);
}

TEST_F(KidRoomShopTest, WithManyLeftTheOffersDifferAndTheFirstIsAffordable) {
    giveCoins(100.0F);
    // A single lucky draw could pass, so the offers are drawn twenty times.
    for (int round = 0; round < 20; ++round) {
        room.randomPrizeOneOffer();
        const auto& offers = room.randomPrizeOneTimeOffer;
        EXPECT_NE(offers[0], offers[1]);
        EXPECT_NE(offers[0], offers[2]);
        EXPECT_NE(offers[1], offers[2]);
        // The first offer has to cost no more than the balance of 100; the other two are not held
        // to that.
        EXPECT_LE(room.kidStuffPrice[static_cast<std::size_t>(offers[0])], 100.0F);
    }
}

TEST_F(KidRoomShopTest, APrizeDisplayShowsTheObjectDrawnInTheRoomItComesFrom) {
    auto& chest = game::KidRoomShopBuilder::rewardPreview(screens.menus.gameMenu.front()->transform(),
                                                          "ChestPrize", {}, {200.0F, 200.0F});
    // Once it is the manager's chest display, each draw below sets its room and picture.
    room.chestReward = chest;
    ownRoom(0, bookshelf);
    ASSERT_TRUE(room.randomPrize());
    EXPECT_EQ(chest.whichRoom, 0);
    EXPECT_TRUE(chest.kidStuffObjects[bookshelf]->activeSelf());
    EXPECT_EQ(chest.gameObject().getComponentsInChildren<engine::Text>().size(), 1U); // one picture, named
    ownRoom(0);
    ASSERT_TRUE(room.randomPrize());
    EXPECT_EQ(chest.whichRoom, 1);
    // The picture from room 1 has to go when the display changes to room 2.
    EXPECT_FALSE(chest.kidStuffObjects[bookshelf]->activeSelf());
    EXPECT_TRUE(chest.kidStuffObjects2[static_cast<std::size_t>(room.randomPrizeNumber)]->activeSelf());
}

TEST_F(KidRoomShopTest, WithEverythingOwnedAPrizeIsStillDrawnAndChangesNothing) {
    ownRoom(0);
    ownRoom(1);
    // False says that nothing new was left to win. The number must still lie in 0 to 13, as it is
    // used to pick an object.
    EXPECT_FALSE(room.randomPrize());
    EXPECT_GE(room.randomPrizeNumber, 0);
    EXPECT_LT(room.randomPrizeNumber, roomObjects);
    room.givePrize();
    room.randomPrizeOneOffer();
    // Room 2 still has its 14 flags, all of them 1, after both kinds of prize.
    EXPECT_EQ(room.kidStuffUnlocked2, std::vector<int>(roomObjects, 1));
}

TEST_F(KidRoomShopTest, TheRemoteRoomTwoLevelReloadsTheSavedState) {
    harness.store().SetInt("kidStuff2", 1);
    game::QuilloAnalytics::Instance().roomUnlockLevelStored();
    // The flag was written to the store without a call to getSavedStatus, so it reaches the list
    // only if the stored level makes the manager read again.
    EXPECT_EQ(room.kidStuffUnlocked[2], 1);
}

TEST_F(KidRoomShopTest, TheShopTutorialOpensTheShopWithThePanel) {
    ASSERT_TRUE(screens.waitForFirstLevel());
    EXPECT_FALSE(screens.shown("ShopTutorialButton")); // nothing to buy yet
    giveCoins(60.0F);
    // 60 coins are the price of the rug, and reading the state again is what lets the tutorial
    // button appear.
    room.getSavedStatus();
    ASSERT_TRUE(screens.tapButton("ShopTutorialButton"));
    EXPECT_TRUE(screens.menus.inShop);
    EXPECT_TRUE(room.kidRoomOpen);
    // Remembered in the store, and the button is gone from then on.
    EXPECT_EQ(harness.store().GetInt("shopTutorial", 0), 1);
    EXPECT_FALSE(screens.shown("ShopTutorialButton"));
    ASSERT_TRUE(screens.tapButton("GameButton"));
    EXPECT_FALSE(screens.menus.inShop);
}

// A purchase is in the store file the moment the button has been pressed: a child process buys and
// is killed at once; the store it leaves behind has the object and the lower balance.
TEST(KidRoomPurchaseTest, APurchaseSurvivesAKillRightAfterThePress) {
    // The child sends the folder of its store through this pipe, as the parent cannot know it
    // otherwise.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        GameHarness::Options options;
        // The store has to be a real file for the parent to open after the child is gone.
        options.keepStoreOnDisk = true;
        GameHarness harness(options);
        ScreenDriver screens{harness};
        harness.store().SetFloat("coins0", 100.0F);
        const std::string folder = harness.dataDir().string();
        // The folder is sent before the purchase, since nothing can be sent after the kill.
        if (!screens.waitForFirstLevel() || !screens.tapButton("ShopButton") ||
            !screens.tapButton("DecorateButton") || write(pipeEnds[1], folder.c_str(), folder.size()) < 0) {
            // Leaves at once, without running the test framework's exit code in the child. The
            // parent then sees a normal exit with status 3 instead of a kill, and fails.
            _exit(3);
        }
        close(pipeEnds[1]);
        screens.tapButton(("Entry" + std::to_string(rug)).c_str());
        // This signal cannot be caught, so no destructor runs and no buffer is flushed: what the
        // parent finds was written during the press.
        raise(SIGKILL);
    }
    // The parent has to close its own writing end, or the read loop below would never see the end
    // of the data.
    close(pipeEnds[1]);
    std::string folder;
    char buffer[512];
    // Reads until 0, the end of the data, or a negative result on an error; the path may come in
    // several pieces.
    for (ssize_t got = 0; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        folder.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Only a death by the child's own kill counts; any other end means it did not get as far as
    // the purchase.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    ASSERT_FALSE(folder.empty());
    {
        // The block closes the store before its folder is removed.
        auto store = engine::SettingsStore::open(folder);
        EXPECT_EQ(store->GetInt("kidStuff1", 0), 1);
        // 100 coins less 60, saved together with the object.
        EXPECT_FLOAT_EQ(store->GetFloat("coins0", 0.0F), 40.0F);
    }
    // The killed child could not tidy up after itself, so the parent does.
    std::filesystem::remove_all(folder);
}

// Object shop.

struct ObjectShopTest : KidRoomShopTest {
    ShopManager& shop = ShopManager::Instance();

    // Finds a spot by its type and its number within the type. It returns a reference, so with no
    // match it throws, which fails the test.
    ShopObject& spot(int type, int number) {
        for (ShopObject* found : harness.scene().findObjectsOfType<ShopObject>(true)) {
            if (found->objectType == type && found->objectTypeNumber == number) {
                return *found;
            }
        }
        throw std::runtime_error("no spot");
    }

    // Spots stand in the world and not in the interface, so the point is projected through the
    // camera. It is taken 0.8 above the spot's origin.
    void tapSpot(const char* name) {
        const engine::Camera* camera = engine::Camera::main(harness.scene());
        const engine::Vector3 at = camera->worldToScreenPoint(
            harness.scene().find(name)->transform().position() + engine::Vector3{0.0F, 0.8F, 0.0F});
        harness.tap({at.x, at.y});
    }
};

TEST_F(ObjectShopTest, TappingAnEmptySpotOpensItsMenuAndBuyingPlacesTheVariant) {
    // 150 coins are enough for the variant at 120 but not for the one at 200.
    harness.store().SetFloat("coins0", 150.0F);
    openShop();
    tapSpot("Spot0_0");
    ASSERT_TRUE(shop.menuOpen());
    EXPECT_TRUE(shop.shopDisplay[0]->canBuy->activeSelf());       // 120
    EXPECT_TRUE(shop.shopDisplay[1]->noMoneyToBuy->activeSelf()); // 200
    ASSERT_TRUE(screens.tapButton("ObjectEntry0"));
    EXPECT_EQ(harness.store().GetInt(ShopObject::boughtKey(0, 0), 0), 1);
    // Holds the number of the spot the variant stands in. 0 is a real spot, so the default is -1.
    EXPECT_EQ(harness.store().GetInt(ShopObject::inUseWhichSpotKey(0, 0), -1), 0);
    EXPECT_FLOAT_EQ(harness.store().GetFloat("coins0", 0.0F), 30.0F);
    EXPECT_TRUE(spot(0, 0).theObject[0]->activeSelf());
    // The button marks an empty spot: it goes when an object is placed and returns when the object
    // moves away.
    EXPECT_FALSE(spot(0, 0).visualButton->activeSelf());
    EXPECT_TRUE(shop.shopDisplay[0]->inUse->activeSelf());
    ASSERT_TRUE(screens.tapButton("ObjectEntry1")); // too dear: nothing
    EXPECT_EQ(harness.store().GetInt(ShopObject::boughtKey(0, 1), 0), 0);
}

TEST_F(ObjectShopTest, PlacingMovesAVariantAndTakesTheOldOneOff) {
    // Both variants are set as bought in the store, so the test is about placing alone and needs
    // no coins.
    harness.store().SetInt(ShopObject::boughtKey(1, 0), 1);
    harness.store().SetInt(ShopObject::boughtKey(1, 1), 1);
    ShopObject& first = spot(1, 0);
    ShopObject& second = spot(1, 1);
    first.useObject(0);
    // A variant stands in one spot at a time, so using it here empties the first.
    second.useObject(0); // moves from the first spot
    EXPECT_TRUE(first.visualButton->activeSelf());
    EXPECT_TRUE(second.theObject[0]->activeSelf());
    second.useObject(1); // takes variant 0 off; it stays bought
    EXPECT_FALSE(second.theObject[0]->activeSelf());
    EXPECT_TRUE(second.theObject[1]->activeSelf());
    // Read with a default of 1, so only a 0 that was really written passes.
    EXPECT_EQ(harness.store().GetInt(ShopObject::inUseKey(1, 0), 1), 0);
    EXPECT_EQ(harness.store().GetInt(ShopObject::boughtKey(1, 0), 0), 1);
}

TEST_F(ObjectShopTest, APrizeIsBoughtButNotPlacedAndWithEverythingBoughtNoneIsDrawn) {
    ASSERT_TRUE(shop.randomPrize());
    shop.giveRandomPrize();
    // Copied here to be compared again after the failed draw at the end.
    const int type = shop.randomPrizeObjectType;
    const int variant = shop.randomPrizeObjectNumber;
    EXPECT_EQ(harness.store().GetInt(ShopObject::boughtKey(type, variant), 0), 1);
    EXPECT_EQ(harness.store().GetInt(ShopObject::inUseKey(type, variant), 0), 0);
    // Three types with three variants each; once all nine are bought, there is nothing left to
    // draw.
    for (int t = 0; t < 3; ++t) {
        for (int v = 0; v < 3; ++v) {
            harness.store().SetInt(ShopObject::boughtKey(t, v), 1);
        }
    }
    EXPECT_FALSE(shop.randomPrize());
    // A draw that finds nothing leaves the type of the last prize as it was.
    EXPECT_EQ(shop.randomPrizeObjectType, type);
}

} // namespace
