/*
 * Checks smoothing, rotation and interpolation against values worked out by hand. SmoothDamp keeps
 * its state in a velocity that the caller passes by reference and hands back on the next frame, so
 * its tests loop over frames with the same variable. Angle and RotateTowards work in degrees, and
 * the axes are left-handed with +Z forward.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Interpolation.h"
#include "platform/math/Smoothing.h"
#include "support/GlmExpect.h"

namespace {

using testing_support::ExpectNear;

using engine::SmoothDamp;

TEST(SmoothDampTest, FollowsTheCriticallyDampedSpringFrameByFrame) {
    // x(t) = target + (x0 - target)(1 + wt)e^(-wt) with w = 2 / smoothTime: after 1 s with a
    // smoothing time of 1 s, 10 - 10 * 3 * e^-2 = 5.9399.
    float value = 0.0f, velocity = 0.0f;
    // Sixty frames of 1/60 s make up the one second of the formula; the tolerances allow for the
    // difference between stepping and the exact curve.
    for (int frame = 0; frame < 60; ++frame)
        value = SmoothDamp(value, 10.0f, velocity, 1.0f, 1.0f / 60.0f);
    EXPECT_NEAR(value, 10.0f - 30.0f * std::exp(-2.0f), 0.02f);
    // v(t) = (target - x0) w^2 t e^(-wt) = 10 * 4 * e^-2.
    EXPECT_NEAR(velocity, 40.0f * std::exp(-2.0f), 0.05f);
}

TEST(SmoothDampTest, VectorsMoveAlongTheLineToTheTargetAndSettleWithoutOvershoot) {
    // The target is 5 away from the start (a 3-4-5 triangle), so a length above 5 means overshoot.
    const glm::vec3 target(3, 4, 0);
    glm::vec3 value(0.0f), velocity(0.0f);
    // Ten seconds are more than 33 smoothing times, ample for the value and the velocity to
    // settle.
    for (int frame = 0; frame < 600; ++frame) {
        value = SmoothDamp(value, target, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(glm::length(value), 5.0f + 1e-5f) << "overshot at frame " << frame;
        // On the line to (3, 4, 0) x and y stay in the ratio 3 to 4, so 4x equals 3y.
        ASSERT_NEAR(value.x * 4.0f, value.y * 3.0f, 1e-4f) << "left the line at frame " << frame;
    }
    ExpectNear(value, target);
    ExpectNear(velocity, glm::vec3(0.0f), 1e-3f);
}

TEST(SmoothDampTest, CarriedVelocityTowardsTheTargetNeverPushesPastIt) {
    // With 0.1 to go, a speed of 100 over 0.1 s would carry the value far past 10. It has to stop
    // on the target and drop the velocity, which would otherwise push it on in the next frame.
    float velocity = 100.0f;
    const float value = SmoothDamp(9.9f, 10.0f, velocity, 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FLOAT_EQ(velocity, 0.0f);
}

TEST(SmoothDampTest, ZeroSmoothingTimeArrivesAtOnceAndMaxSpeedLimitsTheApproach) {
    // Starts moving, so that the check after the arrival shows the velocity was cleared.
    glm::vec3 velocity(1.0f);
    ExpectNear(SmoothDamp(glm::vec3(0.0f), glm::vec3(5, 0, 0), velocity, 0.0f, 0.02f),
               glm::vec3(5, 0, 0));
    ExpectNear(velocity, glm::vec3(0.0f));

    // The last argument caps the speed at 2 units per second, so one second covers at most 2 of
    // the 100 units. The lower bound shows that the value does travel at close to that speed.
    float value = 0.0f, speed = 0.0f;
    for (int frame = 0; frame < 60; ++frame)
        value = SmoothDamp(value, 100.0f, speed, 0.1f, 1.0f / 60.0f, 2.0f);
    EXPECT_LE(value, 2.0f + 1e-3f);
    EXPECT_GT(value, 1.5f);
}

TEST(MoveTowardsTest, StepsByAtMostTheLimitAndStopsOnTheTarget) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    for (const Case& c : {Case{0, 10, 3, 3}, Case{0, 2, 3, 2}, Case{5, 0, 1, 4}, Case{1, 1, 0, 1}})
        EXPECT_FLOAT_EQ(engine::MoveTowards(c.current, c.target, c.maxDelta), c.expected)
            << c.current << " -> " << c.target << " by " << c.maxDelta;

    // The distance is 5, so a step of 2 covers two fifths of the way; a step of 10 would pass the
    // target and stops on it.
    ExpectNear(engine::MoveTowards(glm::vec3(0.0f), glm::vec3(3, 4, 0), 2.0f), {1.2f, 1.6f, 0});
    ExpectNear(engine::MoveTowards(glm::vec3(0.0f), glm::vec3(3, 4, 0), 10.0f), {3, 4, 0});
}

TEST(RotationTest, RotateTowardsTurnsByAtMostTheLimit) {
    // glm's constructor takes w first, so this is the identity rotation.
    const glm::quat start(1, 0, 0, 0);
    const glm::quat yaw90 = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // Taking 30 of the 90 degrees leaves 60, while a limit of 100 is more than the whole turn and
    // ends on the target.
    const glm::quat turned = engine::RotateTowards(start, yaw90, 30.0f);
    EXPECT_NEAR(engine::Angle(start, turned), 30.0f, 1e-3f);
    EXPECT_NEAR(engine::Angle(turned, yaw90), 60.0f, 1e-3f);
    EXPECT_NEAR(engine::Angle(engine::RotateTowards(start, yaw90, 100.0f), yaw90), 0.0f, 1e-2f);
}

TEST(RotationTest, LookRotationPointsForwardAlongTheDirectionWithUpKeptUp) {
    const glm::quat look = engine::LookRotation({2, 0, 0});
    ExpectNear(look * glm::vec3(0, 0, 1), {1, 0, 0});
    ExpectNear(look * glm::vec3(0, 1, 0), {0, 1, 0});
    ExpectNear(look * glm::vec3(1, 0, 0), {0, 0, -1});  // left-handed: right of +X is -Z

    // Straight up still gives a rotation whose forward is up.
    ExpectNear(engine::LookRotation({0, 3, 0}) * glm::vec3(0, 0, 1), {0, 1, 0});
    // A zero direction has no heading and cannot be normalised; forward then stays on +Z.
    ExpectNear(engine::LookRotation({0, 0, 0}) * glm::vec3(0, 0, 1), {0, 0, 1});
}

TEST(RotationTest, FromToRotationTurnsOneDirectionOntoAnother) {
    struct Case {
        glm::vec3 from, to;
    };
    // Opposite directions have a zero cross product and so give no axis to turn about. There are
    // two such pairs because a fixed substitute axis of x or y would fail for one of them. The
    // last pair needs no turn, and the lengths vary because only the direction counts.
    for (const Case& c :
         {Case{{0, 0, 1}, {1, 0, 0}}, Case{{0, 2, 0}, {0, 0, -3}}, Case{{1, 0, 0}, {-1, 0, 0}},
          Case{{0, 1, 0}, {0, -1, 0}}, Case{{1, 1, 0}, {1, 1, 0}}}) {
        const glm::quat turn = engine::FromToRotation(c.from, c.to);
        ExpectNear(turn * glm::normalize(c.from), glm::normalize(c.to));
    }
}

TEST(InterpolationTest, FactorsAreClampedExceptInTheUnclampedForms) {
    EXPECT_FLOAT_EQ(engine::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(engine::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(engine::Lerp(0.0f, 10.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(engine::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    ExpectNear(engine::Lerp(glm::vec3(0.0f), glm::vec3(2, 4, 6), 2.0f), {2, 4, 6});
    const engine::Color mid =
        engine::Lerp(engine::Color{0, 0, 0, 0}, engine::Color{1, 1, 1, 1}, 0.5f);
    EXPECT_FLOAT_EQ(mid.g, 0.5f);

    // 3 lies half-way from 2 to 4, and 9 is clamped to 1. Equal ends would mean a division by
    // zero, so the answer there is 0.
    EXPECT_FLOAT_EQ(engine::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(engine::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    EXPECT_FLOAT_EQ(engine::InverseLerp(2.0f, 2.0f, 9.0f), 0.0f);

    const glm::quat yaw90 = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    EXPECT_NEAR(
        engine::Angle(engine::Slerp(glm::quat(1, 0, 0, 0), yaw90, 0.5f), glm::quat(1, 0, 0, 0)),
        45.0f, 1e-3f);
    // The factor 3 is clamped to 1, so the turn ends at 90 degrees instead of running on to 270.
    EXPECT_NEAR(engine::Angle(engine::Slerp(glm::quat(1, 0, 0, 0), yaw90, 3.0f), yaw90), 0.0f,
                1e-2f);
}

}  // namespace
