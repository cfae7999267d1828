/*
 * Checks that pickup texts appear at the screen point of a place in the world, follow a moving
 * object and remove themselves when their animation ends. The fixture puts a target in front of
 * the camera, and the tests compare the text's place on the screen with the camera's own
 * projection of the target. Frames must run between a change and its check, because following
 * happens as the scene updates. The last test uses Follow3D on a plain 3D object instead.
 */
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/Follow3D.h"
#include "game/flow/PickupTextManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using game::PickupTextManager;
using testing_support::GameHarness;

struct PickupTextTest : ::testing::Test {
    GameHarness harness;
    PickupTextManager& texts = PickupTextManager::Instance();
    // Relies on the two members above: the harness builds the scene, and texts supplies the object
    // that must carry a Camera.
    engine::Camera& camera = *texts.cameraTransform->getComponent<engine::Camera>();
    engine::GameObject& target = harness.scene().createObject("Target");

    void SetUp() override {
        // One frame runs before the camera's place is read, so the target is set against a camera
        // that the scene has already updated.
        harness.frame();
        const engine::Transform& eye = camera.transform();
        target.transform().setPosition(eye.position() + eye.forward() * 12.0F);
    }

    // Texts of different kinds share this name, so the lookup suits tests with one text at a time.
    // Null means that none is left.
    engine::GameObject* text() const { return harness.scene().find("PickupText"); }

    engine::Vector2 screenPointOf(engine::Vector3 world) const {
        const engine::Vector3 p = camera.worldToScreenPoint(world);
        // The depth in z is dropped; only the place on the screen is compared.
        return {p.x, p.y};
    }
};

TEST_F(PickupTextTest, ATextFollowsItsObjectOnTheScreenAndRemovesItselfWhenItsAnimationEnds) {
    // No position is given, since the target supplies it.
    texts.createGoodText(&target, {});
    engine::GameObject* good = text();
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->transform().parent(), &texts.canvasTransform->transform());
    EXPECT_FLOAT_EQ(good->transform().localScale().x, PickupTextManager::textScale);
    harness.frame();
    const auto* rect = good->getComponent<engine::RectTransform>();
    const engine::Vector2 at = rect->screenPosition();
    const engine::Vector2 expected = screenPointOf(target.transform().position());
    EXPECT_NEAR(at.x, expected.x, 0.5F);
    EXPECT_NEAR(at.y, expected.y, 0.5F);

    // Moves along the camera's own right axis, so the text must go right on the screen whichever
    // way the camera faces.
    target.transform().translate(camera.transform().right() * 2.0F);
    harness.frame();
    EXPECT_NEAR(rect->screenPosition().x, screenPointOf(target.transform().position()).x, 0.5F);
    EXPECT_GT(rect->screenPosition().x, at.x);

    // The text is destroyed during this wait, so good and rect must not be used after it.
    EXPECT_TRUE(harness.runUntil([&] { return text() == nullptr; }, 2.0));
}

TEST_F(PickupTextTest, ATextWithNothingToFollowStaysWhereItWasCreated) {
    const engine::Vector3 where = target.transform().position();
    // With no object to follow, the world position passed here decides the place.
    texts.createWowText(nullptr, where);
    ASSERT_NE(text(), nullptr);
    // Long enough for any drift to show, short enough that the text still exists when it is read
    // below.
    harness.seconds(0.3);
    const engine::Vector2 at = text()->getComponent<engine::RectTransform>()->screenPosition();
    EXPECT_NEAR(at.x, screenPointOf(where).x, 0.5F);
    EXPECT_NEAR(at.y, screenPointOf(where).y, 0.5F);
}

TEST_F(PickupTextTest, EveryKindHasItsTemplate) {
    const std::size_t before = harness.scene().findObjectsOfType<game::Follow3D>().size(); // the sets' own
    texts.createGoodText(&target, {});
    texts.createPerfectText(&target, {});
    texts.createWowText(&target, {});
    texts.createPerfectPlankText(&target, {});
    texts.createGreatPlankText(&target, {});
    texts.createGoodPlankText(&target, {});
    texts.createPaperTossText(&target, {});
    // One more follower for each of the seven calls. No frame runs in between, so no text has had
    // time to end.
    EXPECT_EQ(harness.scene().findObjectsOfType<game::Follow3D>().size(), before + 7U);
}

TEST_F(PickupTextTest, AMissingTemplateIsReportedAndCreatesNothing) {
    engine::test::LogCapture log;
    // Only the template of the good text is taken away, so the log line has to name that kind.
    texts.pickupGoodText = nullptr;
    texts.createGoodText(&target, {});
    EXPECT_EQ(text(), nullptr);
    EXPECT_EQ(log.count("no template for the good text"), 1);
}

TEST(Follow3DTest, AThreeDObjectTakesThePositionAndTheCameraRotation) {
    GameHarness harness;
    engine::Scene& scene = harness.scene();
    engine::GameObject& followed = scene.createObject("Followed");
    followed.transform().setPosition({3.0F, 1.0F, 2.0F});
    engine::GameObject& marker = scene.createObject("Marker");
    auto& follow = marker.addComponent<game::Follow3D>();
    follow.offset = {0.0F, 2.0F, 0.0F};
    follow.objectToFollow = followed;
    harness.frame();
    const engine::Vector3 p = marker.transform().position();
    EXPECT_NEAR(p.x, 3.0F, 1e-4F);
    // Height 1 of the followed object plus the offset of 2 gives 3.
    EXPECT_NEAR(p.y, 3.0F, 1e-4F);
    EXPECT_NEAR(p.z, 2.0F, 1e-4F);
    const engine::Transform& eye = PickupTextManager::Instance().cameraTransform->transform();
    // Forward and up together fix the whole rotation, so these two comparisons are enough.
    EXPECT_LT((marker.transform().forward() - eye.forward()).magnitude(), 1e-4F);
    EXPECT_LT((marker.transform().up() - eye.up()).magnitude(), 1e-4F);
}

} // namespace
