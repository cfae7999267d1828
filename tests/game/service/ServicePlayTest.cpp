/*
 * Plays the food serving mini game by dragging foods onto a tray and the tray to the customer. A
 * test fixes the order, places two foods, waits out the short lock on the tray and serves it; only
 * the serving decides between win and loss. Other tests drive single drags to check the drop
 * targets, the tray outline and the guide surfaces that shape a food's path. The fixture's
 * service, loop and harness are shared by all steps of a test, and prepareMiniGame resets the
 * foods between rounds.
 */
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/store/SettingsStore.h"
#include "game/bot/Bot.h"
#include "tests/game/service/ServiceTestSupport.h"

#include <optional>
#include <set>

namespace {

using service_test::ServicePlay;

// True only if every customer is in the state. An empty list gives false, so a check cannot pass
// merely because there are no customers.
bool customersIn(const game::ServiceManager& service, const char* state) {
    for (const auto& customer : service.customerAnimator) {
        if (!customer->isInState(state)) {
            return false;
        }
    }
    return !service.customerAnimator.empty();
}

// A drop target is switched on and off through its collider, so the enabled flag tells whether it
// can receive a drop.
bool targetOn(const engine::Ref<engine::GameObject>& target) {
    return target->getComponent<engine::BoxCollider>()->enabled();
}

TEST_F(ServicePlay, TheOrderedPairInEitherOrderWinsOnceTheTrayIsServed) {
    startLevel();
    order(2, 5);
    placeFood(5);
    placeFood(2);
    // The numbers keep the sequence of placing, 5 and then 2, although the order was 2 and 5. The
    // win further down shows that the comparison ignores the sequence.
    EXPECT_EQ(service.firstObjectPlacedNumber, 5);
    EXPECT_EQ(service.secondObjectPlacedNumber, 2);
    EXPECT_TRUE(service.placingTray());
    // The tray cannot be grabbed in the first half second after the second food.
    harness.seconds(0.5);
    serveTray();
    EXPECT_TRUE(tray().placed);
    EXPECT_EQ(loop.phase(), game::MiniGamesManager::Phase::Won);
    EXPECT_EQ(loop.currentLevel, 1);
    EXPECT_FALSE(service.playing);
    harness.seconds(0.2);
    EXPECT_TRUE(customersIn(service, "Yes"));
    // The placed foods travelled with the tray to the customer.
    EXPECT_TRUE(food(5).transform().isChildOf(tray().transform()));
    // The tray glides to its final place after the drop, so its position is compared only once
    // that move is over.
    harness.seconds(1.0);
    EXPECT_NEAR(engine::Vector3::distance(tray().transform().position(),
                                          service.trayObjectPosition->transform().position()),
                0.0F, 0.001F);
}

TEST_F(ServicePlay, AWrongFoodLosesWhenTheTrayIsServedNotWhenItIsPlaced) {
    startLevel();
    order(2, 5);
    placeFood(2);
    placeFood(6);
    // Food 6 is not part of the order, yet the round goes on: placing the second food does not
    // judge it.
    EXPECT_TRUE(service.playing);
    EXPECT_TRUE(loop.playingMiniGame());
    harness.seconds(0.5);
    // Counted after both foods are down, so the pulses of their drags stay out of the difference.
    const int before = pulses();
    serveTray();
    EXPECT_EQ(loop.phase(), game::MiniGamesManager::Phase::Lost);
    EXPECT_EQ(loop.currentLevel, 0);
    EXPECT_FALSE(service.playing);
    EXPECT_EQ(pulses() - before, 3); // grab, release, the loss
    harness.seconds(0.2);
    EXPECT_TRUE(customersIn(service, "No"));
    EXPECT_EQ(harness.store().GetInt("backgroundTypeService", -1), -1); // only a win moves the scenery on
}

// The first serveTray presses while the grab collider is still off, so the tray stays put, but the
// time its drag takes is enough to end the lock. That is why the second call succeeds without a
// wait in between.
TEST_F(ServicePlay, TheTrayCannotBeGrabbedForHalfASecondAfterTheSecondFood) {
    startLevel();
    order(1, 4);
    placeFood(1);
    placeFood(4);
    const auto* grab = service.trayMovingCollider->getComponent<engine::BoxCollider>();
    EXPECT_FALSE(grab->enabled());
    serveTray(); // 0.5 s of drag, but the press came too early
    EXPECT_FALSE(tray().placed);
    EXPECT_TRUE(loop.playingMiniGame());
    EXPECT_TRUE(grab->enabled());
    serveTray();
    EXPECT_TRUE(tray().placed);
    EXPECT_EQ(loop.currentLevel, 1);
}

TEST_F(ServicePlay, AFoodDroppedBesideTheTrayGlidesBackAndCanBeTakenAgain) {
    startLevel();
    order(0, 7);
    game::ServiceObject& juice = food(0);
    // Copied before the drag as the place the food has to return to.
    const engine::Vector3 rest = juice.initialPos;
    // Just in front of the tray's drop area, still on the counter.
    const engine::Vector3 besideTray =
        service.serviceCollider->transform().position() + engine::Vector3{2.2F, -0.5F, 0};
    dragFood(0, onScreen(besideTray));
    EXPECT_FALSE(juice.placed);
    harness.seconds(1.5);
    EXPECT_NEAR(engine::Vector3::distance(juice.transform().position(), rest), 0.0F, 0.001F);
    // The failed drop used up no slot: the tray still expects its first food, and the retry below
    // fills it.
    EXPECT_TRUE(service.firstObject());
    placeFood(0);
    EXPECT_TRUE(juice.placed);
    EXPECT_TRUE(service.secondObject());
}

TEST_F(ServicePlay, LongFoodsLieDownOnTheTrayAndStandUpAgainAtTheNextLevel) {
    startLevel();
    order(0, 3);
    placeFood(0);
    placeFood(3);
    harness.seconds(0.7);
    for (const int number : {0, 3}) {
        // Foods 0 and 3 are the long ones and end up turned a quarter circle about z. Food 5 was
        // not placed and must stay upright.
        EXPECT_NEAR(food(number).transform().localEulerAngles().z, 90.0F, 0.5F) << number;
    }
    EXPECT_NEAR(food(5).transform().localEulerAngles().z, 0.0F, 0.01F);
    // Preparing again has to undo everything that placing did: the turn, the position, the placed
    // flag and the parent, which the tray had taken over.
    service.prepareMiniGame();
    harness.seconds(0.1);
    for (const int number : {0, 3}) {
        game::ServiceObject& object = food(number);
        EXPECT_NEAR(object.transform().localEulerAngles().z, 0.0F, 0.01F) << number;
        EXPECT_NEAR(engine::Vector3::distance(object.transform().position(), object.initialPos), 0.0F, 1e-4F);
        EXPECT_FALSE(object.placed);
        EXPECT_EQ(object.transform().parent(), &service.serviceObjectsParent->transform());
    }
}

TEST_F(ServicePlay, TheTrayOutlineShowsWhileAFoodIsOverItAndGoesOffSoonAfter) {
    startLevel();
    harness.press(grabPoint(food(6)));
    harness.moveTo(onTray());
    harness.frames(20);
    EXPECT_TRUE(service.trayOutline->activeSelf());
    // Only the foods' drop target listens while a food is held.
    EXPECT_TRUE(targetOn(service.serviceCollider));
    EXPECT_FALSE(targetOn(service.trayCollider));
    harness.moveTo(grabPoint(food(0)));
    harness.seconds(0.1);
    // The outline outlasts the finger's leaving: it is still on after 0.1 s and off after 0.2 s.
    EXPECT_TRUE(service.trayOutline->activeSelf());
    harness.seconds(0.1);
    EXPECT_FALSE(service.trayOutline->activeSelf());
    harness.release();
    harness.frame();
    // With nothing held, the foods' target is off as well.
    EXPECT_FALSE(targetOn(service.serviceCollider));
}

// The upper half of the screen shows the top guide surface, the lower half the counter.
TEST_F(ServicePlay, TheGuideSurfacesHoldTheDepthOrTheHeightOfTheDraggedFood) {
    startLevel();
    game::ServiceObject& apple = food(2);
    harness.press(grabPoint(apple));
    harness.moveTo(atCustomer());
    harness.seconds(1.0);
    EXPECT_TRUE(service.fixedZ);
    // In this mode the depth may not fall below 0.14; the small allowance covers float rounding.
    EXPECT_GE(apple.transform().localPosition().z, 0.14F - 1e-4F);
    const float height = apple.transform().localPosition().y;
    harness.moveTo(atCustomer() + engine::Vector2{0.0F, 150.0F});
    harness.seconds(1.0);
    // Only the depth is held here, so a finger 150 pixels higher still lifts the food.
    EXPECT_GT(apple.transform().localPosition().y, height + 0.01F);
    harness.moveTo(onTray());
    harness.seconds(1.0);
    EXPECT_TRUE(service.fixedY);
    // Over the counter the roles change: the height is now pinned at -0.1.
    EXPECT_NEAR(apple.transform().localPosition().y, -0.1F, 1e-3F);
    harness.release();
    // The mode stays until the other surface is crossed, across levels too.
    service.prepareMiniGame();
    EXPECT_TRUE(service.fixedY);
    EXPECT_FALSE(service.fixedZ);
}

// Before the finger has crossed a guide surface neither mode is set: the food sticks to the finger.
TEST_F(ServicePlay, WithoutAGuideModeAFoodFollowsTheFingerUnshaped) {
    startLevel();
    // With both guide colliders off the finger cannot cross a surface during the drag, so neither
    // mode can come on again once the flags are cleared below.
    for (const char* guide : {"CounterGuide", "BackGuide"}) {
        harness.scene().find(guide)->getComponent<engine::BoxCollider>()->setEnabled(false);
    }
    service.fixedY = false;
    service.fixedZ = false;
    game::ServiceObject& donut = food(5);
    const engine::Vector2 from = grabPoint(donut);
    // The food's own origin is followed, not the grab point, because the two need not be the same
    // spot on the screen. A finger that moves 120 pixels up must shift the origin by 120 pixels up
    // and not sideways.
    const engine::Vector2 before = onScreen(donut.transform().position());
    harness.press(from);
    harness.moveTo(from + engine::Vector2{0.0F, 120.0F});
    harness.frames(2);
    const engine::Vector2 after = onScreen(donut.transform().position());
    EXPECT_NEAR(after.x, before.x, 0.5F);
    EXPECT_NEAR(after.y, before.y + 120.0F, 0.5F);
    // Clearly above -0.1, the height at which the counter mode would have held the food.
    EXPECT_GT(donut.transform().localPosition().y, -0.1F + 0.01F);
    harness.release();
}

TEST_F(ServicePlay, AServedTrayEndsTheRoundOnceWhateverIsDraggedAfterwards) {
    startLevel();
    order(1, 7);
    placeFood(7);
    placeFood(1);
    harness.seconds(0.5);
    serveTray();
    ASSERT_EQ(loop.currentLevel, 1);
    // The level counter must stay at 1: a second serving may not report another win, and food 4
    // may no longer land on the tray.
    serveTray();
    placeFood(4);
    EXPECT_FALSE(food(4).placed);
    EXPECT_EQ(loop.currentLevel, 1);
    EXPECT_EQ(loop.phase(), game::MiniGamesManager::Phase::Won);
}

TEST_F(ServicePlay, EveryOrderIsTwoDifferentFoodsAndItsPicturesAreShown) {
    waitForLevel();
    std::set<int> seen;
    for (int round = 0; round < 60; ++round) {
        service.prepareMiniGame();
        const int first = service.firstObjectNumber;
        const int second = service.secondObjectNumber;
        ASSERT_NE(first, second);
        ASSERT_GE(first, 0);
        ASSERT_LT(second, game::ServiceManager::foodCount);
        // Only the first food of each order is collected, so the final count of 8 means that every
        // food came first at least once in the 60 rounds.
        seen.insert(first);
        for (int i = 0; i < game::ServiceManager::foodCount; ++i) {
            const auto at = static_cast<std::size_t>(i);
            // Each of the four picture rows must show exactly the picture of its own food, with
            // all others hidden.
            ASSERT_EQ(service.serviceObjImage[at]->activeSelf(), i == first);
            ASSERT_EQ(service.serviceObjImageInGame[at]->activeSelf(), i == first);
            ASSERT_EQ(service.serviceObjImage2[at]->activeSelf(), i == second);
            ASSERT_EQ(service.serviceObjImageInGame2[at]->activeSelf(), i == second);
        }
    }
    EXPECT_EQ(seen.size(), 8U);
}

// The scenery number in the store at the start, the scenery seen for it, and the number in the
// store after a win.
struct SceneryCase {
    int stored;
    int shown;
    int afterWin;
};

struct ServiceSceneryWrap : ServicePlay, ::testing::WithParamInterface<SceneryCase> {};

TEST_P(ServiceSceneryWrap, AWinMovesToTheNextSceneryAndWrapsAfterTheLast) {
    const SceneryCase c = GetParam();
    harness.store().SetInt("backgroundTypeService", c.stored);
    service.levelPlaygroundType = c.stored; // as read when the manager was created
    startLevel();
    for (std::size_t i = 0; i < service.playgroundType.size(); ++i) {
        EXPECT_EQ(service.playgroundType[i]->activeSelf(), static_cast<int>(i) == c.shown) << i;
    }
    order(3, 6);
    placeFood(6);
    placeFood(3);
    harness.seconds(0.5);
    serveTray();
    EXPECT_EQ(loop.currentLevel, 1);
    EXPECT_EQ(harness.store().GetInt("backgroundTypeService", -1), c.afterWin);
}

// The sceneries run 0, 1, 2 and back to 0. A stored 7 lies past the last one: scenery 0 is shown,
// and the win stores 0, not 1.
INSTANTIATE_TEST_SUITE_P(Backgrounds, ServiceSceneryWrap,
                         ::testing::Values(SceneryCase{0, 0, 1}, SceneryCase{1, 1, 2}, SceneryCase{2, 2, 0},
                                           SceneryCase{7, 0, 0}));

TEST_F(ServicePlay, WithPulsesOffServingPlaysNone) {
    // A stored 1 turns the pulses off.
    harness.store().SetInt("vibration", 1);
    startLevel();
    // Counted before the first drag, so the foods' grabs and drops must be silent too, not only
    // the serving and the loss.
    const int before = pulses();
    order(2, 5);
    placeFood(2);
    placeFood(6);
    harness.seconds(0.5);
    serveTray();
    EXPECT_EQ(loop.phase(), game::MiniGamesManager::Phase::Lost);
    EXPECT_EQ(pulses(), before);
}

TEST_F(ServicePlay, TheBotServesEveryOrder) {
    loop.playOnly(game::Service);
    game::Bot bot(harness.scene());
    for (int level = 0; level < 3; ++level) {
        // Empty at the start of each pass, so a level finished earlier cannot satisfy the wait.
        std::optional<game::Bot::Level> finished;
        ASSERT_TRUE(harness.runUntil(
            [&] {
                // The bot acts inside the wait's condition, so it gets a step each time the
                // condition is checked, until it hands over a finished level or the 30 s run out.
                bot.step();
                finished = bot.takeFinishedLevel();
                return finished.has_value();
            },
            30.0));
        EXPECT_EQ(finished->miniGame, game::Service);
        EXPECT_EQ(finished->outcome, game::Bot::Outcome::Won);
    }
}

} // namespace
