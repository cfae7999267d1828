/*
 * Checks a camera's mapping between world points, screen pixels and clip space, and the choice of
 * the main camera. The fixture poses one camera on a 1080 by 1920 screen, and most tests send
 * points through one conversion and compare them with hand-derived pixels or with the inverse
 * conversion. No frame is ever run: matrices are asked for directly, so a changed transform,
 * setting or screen size has to show in the next call. Screen points carry pixels in x and y, with
 * y growing upwards, and the distance along the view direction in z.
 */
#include "engine/render/Camera.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/render/Meshes.h"
#include "tests/support/GameHarness.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Camera;
using engine::Vector2;
using engine::Vector3;
using testing_support::GameHarness;

// The camera is off the origin and turned about three axes, so a swapped axis or a missing
// rotation cannot cancel out. It carries no tag, which the test of the main camera relies on.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        engine::GameObject& object = scene().createObject("camera");
        object.transform().setPosition({2.0F, 5.0F, -10.0F});
        object.transform().setEulerAngles({20.0F, -30.0F, 5.0F});
        camera = &object.addComponent<Camera>();
        camera->fieldOfView = 50.0F;
        // No frame runs in these tests, so the new component has to be awakened by hand.
        scene().awakePending();
    }
    engine::Scene& scene() { return harness.scene(); }

    GameHarness harness{GameHarness::Options{.buildGame = false}};
    Camera* camera = nullptr;
};

TEST_F(CameraTest, PointStraightAheadIsTheScreenCentre) {
    const Vector3 ahead = camera->transform().position() + camera->transform().forward() * 12.0F;
    const Vector3 screen = camera->worldToScreenPoint(ahead);
    EXPECT_NEAR(screen.x, 540.0F, 0.01F);
    EXPECT_NEAR(screen.y, 960.0F, 0.01F);
    // The z of a screen point is the distance along the view axis in world units, not a depth
    // between -1 and 1.
    EXPECT_NEAR(screen.z, 12.0F, 1e-4F);
}

TEST_F(CameraTest, PointsOnAScreenRayMapBackToTheirPixel) {
    // Two opposite corners, the centre and two uneven points cover the edges as well as the inside
    // of the screen.
    const std::vector<Vector2> pixels{{0, 0}, {1080, 1920}, {100, 1800}, {540, 960}, {900, 300}};
    for (const Vector2 pixel : pixels) {
        const engine::Ray ray = camera->screenPointToRay(pixel);
        EXPECT_NEAR(ray.direction.magnitude(), 1.0F, 1e-5F);
        // Rays start on the near plane, not at the camera's position.
        EXPECT_NEAR(camera->worldToScreenPoint(ray.origin).z, camera->nearClipPlane, 1e-4F);
        for (const float distance : {0.5F, 10.0F, 300.0F}) {
            const Vector3 screen = camera->worldToScreenPoint(ray.getPoint(distance));
            EXPECT_NEAR(screen.x, pixel.x, 0.05F)
                << "pixel " << pixel.x << "," << pixel.y << " at " << distance;
            EXPECT_NEAR(screen.y, pixel.y, 0.05F)
                << "pixel " << pixel.x << "," << pixel.y << " at " << distance;
        }
    }
}

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreen) {
    for (const Vector3 world : {Vector3{0, 0, 0}, Vector3{3, 4, 5}, Vector3{-20, 1, 40}}) {
        // The pixel alone would give a whole ray; the z from the first call picks the point on it.
        const Vector3 back = camera->screenToWorldPoint(camera->worldToScreenPoint(world));
        EXPECT_NEAR(Vector3::distance(back, world), 0.0F, 1e-3F);
    }
}

TEST_F(CameraTest, ScreenAxesFollowTheCameraAndTheFieldOfViewIsVertical) {
    const engine::Transform& t = camera->transform();
    const Vector3 ahead = t.position() + t.forward();
    // One unit ahead, half the view is tan(25 degrees) = 0.466 high. Half the width is that times
    // the aspect of 0.5625, about 0.262.
    const float halfHeight = std::tan(camera->fieldOfView * 0.5F * engine::Mathf::deg2Rad);
    const Vector3 top = camera->worldToScreenPoint(ahead + t.up() * halfHeight);
    EXPECT_NEAR(top.x, 540.0F, 0.05F);
    EXPECT_NEAR(top.y, 1920.0F, 0.05F);
    const Vector3 rightEdge = camera->worldToScreenPoint(ahead + t.right() * halfHeight * camera->aspect());
    EXPECT_NEAR(rightEdge.x, 1080.0F, 0.05F);
    EXPECT_NEAR(rightEdge.y, 960.0F, 0.05F);
}

TEST_F(CameraTest, ProjectionMapsTheClipPlanesToTheDepthRange) {
    // The right-hand matrix acts first, so world points go into camera space and then into clip
    // space.
    const engine::Matrix4x4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    const engine::Transform& t = camera->transform();
    EXPECT_NEAR(viewProjection.multiplyPoint(t.position() + t.forward() * camera->nearClipPlane).z, -1.0F,
                1e-4F);
    EXPECT_NEAR(viewProjection.multiplyPoint(t.position() + t.forward() * camera->farClipPlane).z, 1.0F,
                1e-3F);
}

// The winding documented for the GL renderer: faces turned to the camera are clockwise on screen.
TEST_F(CameraTest, FacesTurnedToTheCameraAreClockwiseOnScreen) {
    camera->transform().setPosition({3.0F, 4.0F, -5.0F});
    // The camera looks back at the origin, where the box is centred, and from this corner it sees
    // three of the six faces.
    camera->transform().setRotation(engine::Quaternion::lookRotation(-camera->transform().position()));
    const auto mesh = engine::Meshes::box();
    const auto& p = mesh->positions();
    const auto& idx = mesh->indices();
    int front = 0;
    for (std::size_t i = 0; i < idx.size(); i += 3) {
        const Vector3 a = p[idx[i]], b = p[idx[i + 1]], c = p[idx[i + 2]];
        const Vector3 toCamera = camera->transform().position() - (a + b + c) / 3.0F;
        // A face is turned to the camera when its normal points to the same side as the line from
        // the triangle's centre to the camera. The first corner's normal is enough, as a box face
        // is flat.
        const bool facing = Vector3::dot(mesh->normals()[idx[i]], toCamera) > 0.0F;
        const Vector3 sa = camera->worldToScreenPoint(a);
        const Vector3 sb = camera->worldToScreenPoint(b);
        const Vector3 sc = camera->worldToScreenPoint(c);
        // This is twice the triangle's area with a sign. With y growing upwards, a negative value
        // means clockwise.
        const float signedArea = (sb.x - sa.x) * (sc.y - sa.y) - (sc.x - sa.x) * (sb.y - sa.y);
        EXPECT_EQ(signedArea < 0.0F, facing) << "triangle " << i / 3;
        front += facing ? 1 : 0;
    }
    EXPECT_EQ(front, 6); // three faces of two triangles each
}

TEST_F(CameraTest, MainIsTheFirstTaggedEnabledCamera) {
    // With no tagged camera around, an untagged one serves as the fallback.
    EXPECT_EQ(Camera::main(scene()), camera);
    engine::GameObject& tagged = scene().createObject("tagged");
    tagged.setTag("MainCamera");
    Camera& main = tagged.addComponent<Camera>();
    scene().awakePending();
    EXPECT_EQ(Camera::main(scene()), &main);
    main.setEnabled(false);
    EXPECT_EQ(Camera::main(scene()), camera);
    // Now one camera is disabled and the other sits on an inactive object, so neither qualifies
    // and the answer is null.
    camera->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(scene()), nullptr);
    main.setEnabled(true);
    EXPECT_EQ(Camera::main(scene()), &main);
}

TEST_F(CameraTest, SettingsOutOfRangeStayFiniteAndAreLoggedOnce) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so it must be reset before the test ends.
    engine::Log::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
    // A zero field of view would make the tangent zero and the projection divide by it.
    camera->fieldOfView = 0.0F;
    camera->nearClipPlane = -1.0F;
    const Vector3 first = camera->worldToScreenPoint({0, 0, 0});
    const Vector3 second = camera->worldToScreenPoint({1, 0, 0});
    engine::Log::setSink({});
    EXPECT_TRUE(std::isfinite(first.x) && std::isfinite(first.y) && std::isfinite(second.x));
    // Two bad settings and two conversions give a single line, so the camera must remember that it
    // has reported.
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find("camera 'camera'"), std::string::npos);
}

TEST_F(CameraTest, ANarrowerScreenKeepsTheWidthOfTheAspectTheViewIsFramedFor) {
    camera->keepWidthOfAspect = 9.0F / 16.0F;
    // The first diagonal entry is one over the tangent of half the horizontal view, so its inverse
    // measures how much of the sides is seen. Both lambdas ask for a new matrix on each call and
    // so follow the screen size.
    const auto halfWidthTan = [&] { return 1.0F / camera->projectionMatrix()(0, 0); };
    const auto halfHeightTan = [&] { return 1.0F / camera->projectionMatrix()(1, 1); };
    scene().screen() = {1080, 1920};
    const float framedWidth = halfWidthTan();
    const float framedHeight = halfHeightTan();
    EXPECT_NEAR(framedHeight, std::tan(25.0F * engine::Mathf::deg2Rad), 1e-4);

    // The aspect falls to about 0.462. Keeping the half width of 0.262 raises the half height from
    // 0.466 to about 0.568.
    scene().screen() = {1170, 2532}; // 9:19.5
    EXPECT_NEAR(halfWidthTan(), framedWidth, 1e-4) << "as much of the sides";
    EXPECT_GT(halfHeightTan(), framedHeight) << "and more above and below";

    scene().screen() = {1920, 1080}; // landscape
    EXPECT_NEAR(halfHeightTan(), framedHeight, 1e-4) << "a wider screen keeps the field of view";
}

} // namespace
