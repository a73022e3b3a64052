/*
 * Checks how the camera maps between screen and world, and how the main camera is chosen. The
 * fixture places one camera off the origin and turned, so that an ignored position or rotation
 * shows up. Screen points carry pixels in x and y and the depth along the camera's forward in z.
 */
#include "platform/render/Camera.h"

#include <glm/geometric.hpp>

#include "support/EngineFixture.h"

namespace {

class CameraTest : public testing_support::EngineFixture {
  protected:
    CameraTest() : camera(Create("Camera").AddComponent<engine::Camera>()) {
        // A portrait screen with unequal sides, whose centre is (270, 480); swapped axes would
        // fail.
        engine.screen() = {540, 960};
        camera.transform().SetPosition({1, 2, -10});
        camera.transform().SetEulerAngles({0, 20, 0});
    }
    engine::Camera& camera;
};

TEST_F(CameraTest, TheScreenCentreRayRunsAlongTheCameraForward) {
    const engine::Ray ray = camera.ScreenPointToRay({270, 480});
    EXPECT_NEAR(glm::dot(ray.direction, camera.transform().forward()), 1.0f, 1e-5f);
    // Rays start on the near plane, not at the eye. Only at the screen centre is that distance
    // equal to nearClipPlane; towards the edges it is longer.
    EXPECT_NEAR(glm::distance(ray.origin, camera.transform().position()), camera.nearClipPlane,
                1e-4f);
}

TEST_F(CameraTest, ScreenAxesFollowTheWorldAsSeen) {
    const glm::vec3 eye = camera.transform().position();
    const glm::vec3 ahead = eye + camera.transform().forward() * 10.0f;
    const glm::vec3 centre = camera.WorldToScreenPoint(ahead);
    EXPECT_NEAR(centre.x, 270, 1e-2f);
    EXPECT_NEAR(centre.y, 480, 1e-2f);
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    EXPECT_GT(camera.WorldToScreenPoint(ahead + camera.transform().right()).x, centre.x);
    // Screen y grows upwards, so a point higher in the view has a larger y.
    EXPECT_GT(camera.WorldToScreenPoint(ahead + camera.transform().up()).y, centre.y);
    // A negative depth is how callers can tell that a point lies behind the camera.
    EXPECT_LT(camera.WorldToScreenPoint(eye - camera.transform().forward()).z, 0.0f);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    camera.fieldOfView = 45;
    const glm::vec3 cases[] = {{0, 0, 1}, {540, 960, 5}, {100, 800, 30}, {270, 10, 200}};
    for (const glm::vec3& screen : cases) {
        const glm::vec3 world = camera.ScreenToWorldPoint(screen);
        const glm::vec3 back = camera.WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, screen.x, 1e-2f);
        EXPECT_NEAR(back.y, screen.y, 1e-2f);
        // The tolerance grows with depth, from 0.001 at 1 to 0.2 at 200, as float error does.
        EXPECT_NEAR(back.z, screen.z, 1e-3f * screen.z);
        // The point lies on the ray through the same screen point.
        const engine::Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
        const glm::vec3 offset = world - ray.origin;
        EXPECT_NEAR(glm::length(glm::cross(offset, ray.direction)), 0.0f, 1e-3f * screen.z);
    }
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneElseTheFirstEnabled) {
    EXPECT_EQ(engine::Camera::Main(engine), &camera);
    auto& tagged = Create("Tagged").AddComponent<engine::Camera>();
    tagged.gameObject().SetTag("MainCamera");
    EXPECT_EQ(engine::Camera::Main(engine), &tagged);
    tagged.SetEnabled(false);
    // Disabling the tagged camera brings back the first one; deactivating that one's object as
    // well leaves no candidate, hence null.
    EXPECT_EQ(engine::Camera::Main(engine), &camera);
    camera.gameObject().SetActive(false);
    EXPECT_EQ(engine::Camera::Main(engine), nullptr);
}

}  // namespace
