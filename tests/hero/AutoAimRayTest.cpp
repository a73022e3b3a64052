/*
 * Checks which collider the forgiving aim cast picks. Boxes or a ball are placed ahead of an eye
 * at the origin that looks along +z; Aim then runs a frame and casts against layer 16 unless told
 * otherwise. The cases set a target beside the ray, a near one against an exact hit, a tie,
 * another layer and a collider to look through against each other.
 */
#include <gtest/gtest.h>

#include <array>

#include "hero/AutoAimRay.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsFixture.h"
#include "support/GlmExpect.h"

namespace {

using engine::LayerMask;
using game::AutoAimRay;

constexpr glm::vec3 kEye{0, 0, 0};
constexpr glm::vec3 kForward{0, 0, 1};

class AutoAimRayTest : public testing_support::PhysicsFixture {
  protected:
    std::optional<game::AimResult> Aim(float radius = 0.5f, LayerMask mask = LayerMask::Of(16)) {
        engine.Step();  // the colliders join the world
        return AutoAimRay::AimRayCast(kEye, kForward, radius, 100.0f, mask);
    }
};

TEST_F(AutoAimRayTest, AReleaseBesideATargetStillPicksIt) {
    // A head 0.3 off the ray, well inside the 0.5 radius of the forgiving cast.
    engine::GameObject& head = Ball("Head", {0.3f + 0.2f, 0, 8}, 0.2f);
    head.SetLayer(16);
    const auto aimed = Aim();
    ASSERT_TRUE(aimed);
    EXPECT_EQ(aimed->object(), &head);
    // The point on the ray at the target's distance, not the target itself.
    EXPECT_NEAR(aimed->directionPoint.x, 0.0f, 1e-4f);
    // The swept sphere touches the head when their centres are 0.7 apart, at 8 - sqrt(0.49 -
    // 0.25), about 7.5 along the ray.
    EXPECT_GT(aimed->directionPoint.z, 7.0f);

    // The head's edge is 0.3 from the ray, more than this radius.
    EXPECT_FALSE(Aim(0.2f)) << "a tighter cast misses it";
}

TEST_F(AutoAimRayTest, TheNearestTargetWinsOverTheExactRayHit) {
    engine::GameObject& behind = Box("Behind", {0, 0, 12}, glm::vec3(1), 16);
    // Its near side is at x 0.4, off the ray but inside the 0.5 radius, and its front face is at z
    // 5.8 against 11.5 for the box behind.
    engine::GameObject& near = Box("Near", {0.6f, 0, 6}, glm::vec3(0.4f), 16);
    const auto aimed = Aim();
    ASSERT_TRUE(aimed);
    EXPECT_EQ(aimed->object(), &near) << "the box the ray meets is farther";
    EXPECT_NE(aimed->object(), &behind);
    EXPECT_LT(aimed->point.z, 6.0f);
}

TEST_F(AutoAimRayTest, TheExactHitStandsWhenNothingNearerIsInTheSphere) {
    engine::GameObject& wall = Box("Wall", {0, 0, 10}, {6, 6, 0.2f}, 16);
    const auto aimed = Aim();
    ASSERT_TRUE(aimed);
    EXPECT_EQ(aimed->object(), &wall);
    testing_support::ExpectNear(aimed->Normal, {0, 0, -1});
    // The wall is 0.2 thick around z 10, which puts its front face at 9.9.
    EXPECT_NEAR(aimed->point.z, 9.9f, 1e-3f);
}

TEST_F(AutoAimRayTest, TargetsAtEqualDistancesKeepTheFirstFound) {
    Box("Left", {-0.45f, 0, 8}, glm::vec3(0.2f), 16);
    Box("Right", {0.45f, 0, 8}, glm::vec3(0.2f), 16);
    const auto aimed = Aim();
    ASSERT_TRUE(aimed);
    std::array<engine::RaycastHit, 5> hits;
    ASSERT_EQ(
        engine::Physics::SphereCastNonAlloc(kEye, 0.5f, kForward, hits, 100.0f, LayerMask::Of(16)),
        2);
    // The expected pick is read from the same cast's own order, because the scene does not fix
    // which box is reported first. A later hit must be strictly nearer to replace an earlier one.
    EXPECT_EQ(aimed->collider.Get(), hits[0].collider.Get());
}

TEST_F(AutoAimRayTest, OtherLayersAreNotTargets) {
    Box("Scenery", {0, 0, 5}, glm::vec3(1), 0);
    EXPECT_FALSE(Aim());
    // The same box is found once its layer is in the mask, so the miss above comes from the mask
    // and not from the placement.
    EXPECT_TRUE(Aim(0.5f, LayerMask::Of(0)));
}

TEST_F(AutoAimRayTest, TheColliderItLooksThroughIsNeverPicked) {
    // The object in the hand sits on the ray right in front of the eye.
    engine::GameObject& held = Box("Held", {0, -0.1f, 1}, glm::vec3(0.4f), 16);
    engine::GameObject& enemy = Box("Enemy", {0.2f, 0, 9}, glm::vec3(0.5f), 16);
    // This test calls the cast directly and not through Aim, so it has to run the frame itself.
    engine.Step();
    const engine::Collider* hand = held.GetComponent<engine::Collider>();
    const auto aimed =
        AutoAimRay::AimRayCast(kEye, kForward, 0.5f, 100.0f, LayerMask::Of(16), hand);
    ASSERT_TRUE(aimed);
    EXPECT_EQ(aimed->object(), &enemy);
    EXPECT_EQ(Aim()->object(), &held) << "without it, the nearest wins";
}

}  // namespace
