#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/deform/BulgeDeformer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/minigames/commuters/BusBulger.h"
#include "game/minigames/commuters/BusMaterial.h"
#include "tests/game/commuters/CommutersTestSupport.h"

#include <string>

namespace {

using commuters_test::CommutersPlay;

// A bus at the stop, open, with `kids` children counted into it (set straight on the manager).
struct ClosingABus : CommutersPlay {
    void SetUp() override {
        useLevel(6); // 40 children, buses of 25 and 26
        startLevel();
        ASSERT_TRUE(waitForOpenBus());
    }

    void countIn(int kids) {
        commuters.kidsInside = kids;
        commuters.totalKidsInside = kids;
    }

    std::string praiseShown() {
        std::string words;
        for (auto* text : harness.scene().findObjectsOfType<engine::Text>()) {
            const engine::Transform* parent = text->transform().parent();
            if (parent != nullptr && parent->gameObject().name() == "PickupText") {
                words += text->text();
            }
        }
        return words;
    }

    engine::Animator& busAnimator() { return *commuters.currentBusObj->getComponent<engine::Animator>(); }

    // Seconds from the closing until the bus is told to drive off.
    double closeDelay() {
        double waited = 0.0;
        while (busAnimator().isInState("Arrive") && waited < 3.0) {
            harness.frame();
            waited += 1.0 / 60.0;
        }
        return waited;
    }
};

struct PraiseCase {
    int kids;
    const char* words;
    double delay;
};

class PraiseByCount : public ClosingABus, public ::testing::WithParamInterface<PraiseCase> {};

TEST_P(PraiseByCount, ClosingNearTheCapacityPraisesAndWaits) {
    const PraiseCase& c = GetParam();
    countIn(c.kids);
    commuters.closeBus();
    harness.frame();
    EXPECT_NE(praiseShown().find(c.words), std::string::npos) << praiseShown();
    EXPECT_NEAR(closeDelay(), c.delay, 0.05);
    EXPECT_FALSE(commuters.busOpen);
}

INSTANTIATE_TEST_SUITE_P(CapacityTwentyFive, PraiseByCount,
                         ::testing::Values(PraiseCase{26, "Wow", 0.75}, PraiseCase{24, "Wow", 0.75},
                                           PraiseCase{23, "Perfect", 0.5}, PraiseCase{20, "Perfect", 0.5},
                                           PraiseCase{19, "Good", 0.0}, PraiseCase{15, "Good", 0.0}));

TEST_F(ClosingABus, FewerThanFifteenGetNoPraise) {
    countIn(14);
    commuters.closeBus();
    harness.frame();
    EXPECT_EQ(praiseShown(), "");
}

// A level set up again while the praise still shows: the new bus stays, only the old one was sent off.
TEST_F(ClosingABus, ALevelSetUpDuringThePraiseKeepsItsNewBus) {
    countIn(24);
    commuters.closeBus();
    harness.frame();
    loop.prepareMiniGame();
    harness.seconds(2.5); // the new bus is in; the old one would have been sent off at 0.75 s
    ASSERT_NE(commuters.currentBusObj.get(), nullptr);
    EXPECT_TRUE(busAnimator().isInState("Arrive"));
    EXPECT_TRUE(commuters.busOpen);
}

// The bus's body swells and turns from yellow to red with it.
TEST_F(ClosingABus, TheBusSwellsAndReddensFromTwentyFiveShortOfItsCapacity) {
    ASSERT_EQ(commuters.currentBusCapacity, 25);
    const auto bulgers = commuters.currentBusObj->getComponentsInChildren<game::BusBulger>();
    const auto paints = commuters.currentBusObj->getComponentsInChildren<game::BusMaterial>();
    ASSERT_FALSE(bulgers.empty());
    ASSERT_FALSE(paints.empty());
    for (const auto& [kids, lerp] : {std::pair{0, 0.0F}, {15, 0.6F}, {25, 1.0F}, {26, 1.0F}}) {
        commuters.kidsInside = kids;
        harness.frame();
        EXPECT_FLOAT_EQ(commuters.deformLerp, lerp) << kids;
        for (const game::BusBulger* bulger : bulgers) {
            EXPECT_FLOAT_EQ(bulger->bulgeModifier->factor(), bulger->finalBulge * lerp) << kids;
        }
        for (const game::BusMaterial* paint : paints) {
            const engine::Color drawn = paint->rend->sharedMaterial()->color;
            const engine::Color from = paint->yellowMat->color;
            const engine::Color to = paint->redMat->color;
            EXPECT_NEAR(drawn.g, from.g + (to.g - from.g) * lerp, 1e-4F) << kids;
        }
    }
}

TEST_F(CommutersPlay, AfterTheLastLevelTheTableAndTheSceneryStartAgain) {
    useLevel(15);
    commuters.levelPlaygroundType = 2;
    startLevel();
    EXPECT_EQ(commuters.howManyKids, 105);
    EXPECT_TRUE(commuters.playgroundType[2]->activeSelf());
    EXPECT_FALSE(commuters.playgroundType[0]->activeSelf());
    commuters.levelCompleted();
    EXPECT_EQ(harness.store().GetInt("levelCommuter", -1), 0);
    EXPECT_EQ(harness.store().GetInt("backgroundTypeCommuters", -1), 0);
}

// Level 0's first bus has no seated count of its own: it keeps the one already there.
TEST_F(CommutersPlay, EachLevelReadsItsRowOfTheTable) {
    commuters.busInsideKids[0] = 7;
    useLevel(0);
    startLevel();
    EXPECT_EQ(commuters.howManyKids, 55);
    EXPECT_EQ(commuters.howManyBuses, 2);
    EXPECT_EQ(commuters.busInsideKids[0], 7);
    EXPECT_EQ(commuters.busInsideKids[1], 20);
    EXPECT_EQ(commuters.currentBusCapacity, 45);
    EXPECT_TRUE(commuters.studentsToCatch2->activeSelf());
    EXPECT_FALSE(commuters.studentsToCatch5->activeSelf());
}

} // namespace
