/*
 * Checks the rigid body component against motion worked out by hand: gravity, forces, drag,
 * constraints, kinematic switching, explosions, sleep, parenting and interpolation. Tests make
 * objects with Ball or Box, turn them into bodies with Body, whose false argument switches gravity
 * off, and then advance time. Fields and forces are set first and take effect in a later step, so
 * results are read only after Steps, which counts fixed steps of 0.02 s, or engine.Step, which
 * runs one frame. A Box never passed to Body serves as unmoving ground.
 */
#include "PhysicsFixture.h"

namespace {

using engine::ForceMode;
using engine::RigidbodyConstraints;

class RigidbodyTest : public testing_support::PhysicsFixture {};

// Bullet's semi-implicit Euler: after n steps v = -g n dt and y = y0 - g dt² n (n + 1) / 2.
TEST_F(RigidbodyTest, FallsUnderGravityAtTheFixedStepUnlessGravityIsOff) {
    auto& falling = Body(Ball("falling", {0, 10, 0}));
    auto& floating = Body(Ball("floating", {5, 10, 0}), false);
    Steps(10);
    const float g = 9.81f, dt = 0.02f;
    EXPECT_NEAR(falling.velocity.y, -g * 10 * dt, 1e-4);
    // 55 is 10 · 11 / 2, so the drop is 9.81 · 0.0004 · 55 ≈ 0.216 and the ball ends near 9.784.
    // Moving by the old velocity instead of the new one would give 45 in its place and fail.
    EXPECT_NEAR(falling.transform().position().y, 10.0f - g * dt * dt * 55, 1e-4);
    EXPECT_EQ(floating.transform().position(), glm::vec3(5, 10, 0));

    // Gravity can be switched on in mid-run: the ten idle steps leave no stored speed, so one step
    // gives just -0.196.
    floating.useGravity = true;
    Steps(1);
    EXPECT_NEAR(floating.velocity.y, -g * dt, 1e-4);
}

TEST_F(RigidbodyTest, ForceModesAndDragChangeVelocityAsHandComputed) {
    struct Case {
        const char* name;
        ForceMode mode;
        float mass;
        float drag;
        float expected;  // x velocity after one step of a push of 10 along x
    };
    // The expected speeds come to 0.1, 0.2, 5, 10 and about 9.09. Mass 2 tells the modes that
    // divide by mass from those that don't, and the two continuous modes carry the extra factor of
    // 0.02.
    const Case cases[] = {
        {"force on 2 kg acts over the step", ForceMode::Force, 2.0f, 0.0f, 10 / 2.0f * 0.02f},
        {"acceleration ignores mass", ForceMode::Acceleration, 2.0f, 0.0f, 10 * 0.02f},
        {"impulse on 2 kg", ForceMode::Impulse, 2.0f, 0.0f, 5.0f},
        {"velocity change ignores mass", ForceMode::VelocityChange, 2.0f, 0.0f, 10.0f},
        {"drag divides by 1 + drag dt", ForceMode::VelocityChange, 1.0f, 5.0f, 10 / 1.1f},
    };
    float x = 0.0f;  // apart, so that the bodies never meet
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& body = Body(Ball(c.name, {x += 100.0f, 0, 0}), false);
        body.mass = c.mass;
        body.drag = c.drag;
        body.AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body.velocity.x, c.expected, 1e-4);
        Steps(1);  // a force acts for one step only; the others leave their velocity behind
        // Drag goes on in the second step, taking 9.09 to about 8.26, while the rows without drag
        // divide by 1. A force that wrongly persisted would show 0.2 here in the first row instead
        // of 0.1.
        EXPECT_NEAR(body.velocity.x, c.expected / std::pow(1 + c.drag * 0.02f, 1.0f), 1e-3);
        engine.Destroy(body.gameObject());
    }
}

TEST_F(RigidbodyTest, FrozenAxesStayFixedWhateverPushes) {
    Box("ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& sliding = Body(Box("sliding", {0, 2, 0}));
    // Only movement along y is left free, so this body can still fall while the sideways push and
    // the spin must have no effect.
    sliding.constraints = RigidbodyConstraints::FreezePositionX |
                          RigidbodyConstraints::FreezePositionZ |
                          RigidbodyConstraints::FreezeRotation;
    auto& frozen = Body(Box("frozen", {4, 3, 0}));
    frozen.constraints = RigidbodyConstraints::FreezeAll;
    Steps(1);
    for (auto* body : {&sliding, &frozen}) {
        body->AddForce({5, 0, 5}, ForceMode::VelocityChange);
        body->angularVelocity = {3, 3, 3};
    }
    // 100 steps are 2 s, ample for the fall of 1.5 units, which takes about 0.55 s, and for the
    // box to settle with its centre half a unit above the ground's top at y = 0.
    Steps(100);
    EXPECT_FLOAT_EQ(sliding.transform().position().x, 0.0f);
    EXPECT_FLOAT_EQ(sliding.transform().position().z, 0.0f);
    EXPECT_NEAR(sliding.transform().position().y, 0.5f, 0.05f);  // fell onto the ground
    EXPECT_EQ(sliding.transform().rotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(frozen.transform().position(), glm::vec3(4, 3, 0));
    EXPECT_EQ(frozen.transform().rotation(), glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(frozen.IsFrozen());
}

TEST_F(RigidbodyTest, KinematicBodyMovedByItsTransformPushesADynamicOne) {
    Box("ground", {0, -0.5f, 0}, {40, 1, 40});
    auto& pusher = Body(Box("pusher", {-2, 0.5f, 0}));
    pusher.isKinematic = true;
    auto& crate = Body(Box("crate", {0, 0.5f, 0}));
    Steps(5);
    for (int frame = 0; frame < 120; ++frame) {
        // The pusher is moved through its transform and never given a velocity, at 3 units/s for
        // frames of 1/60 s. The facing sides start 1 unit apart, so contact comes after about 20
        // frames.
        pusher.transform().Translate({0.05f, 0, 0});
        engine.Step();
    }
    const float pusherX = pusher.transform().position().x;  // 4 after 2 s
    EXPECT_NEAR(pusherX, 4.0f, 1e-3);
    // Two unit boxes that touch have centres 1 apart; 0.9 leaves a little room for contact
    // overlap.
    EXPECT_GT(crate.transform().position().x, pusherX + 0.9f);  // ahead, not overlapped
    EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-5);   // kinematic: nothing moved it
}

TEST_F(RigidbodyTest, BodyMadeKinematicAndDynamicAgainStartsFromRest) {
    auto& body = Body(Ball("held", {0, 0, 0}), false);
    body.velocity = {5, 0, 0};
    Steps(2);
    body.isKinematic = true;
    Steps(2);
    EXPECT_EQ(body.velocity, glm::vec3(0));
    // Taken while the body is kinematic, so the later exact comparison shows that the old speed of
    // 5 did not return with the switch. With gravity on, the body would fall and the check would
    // mean nothing.
    const glm::vec3 held = body.transform().position();
    body.isKinematic = false;
    Steps(2);
    EXPECT_EQ(body.transform().position(), held);
}

TEST_F(RigidbodyTest, ExplosionPushesAwayWeakerWithDistanceAndNotBeyondItsRadius) {
    // Impulse 10 on 1 kg bodies, radius 8: 10 (1 - d / 8) away from the centre.
    struct Case {
        glm::vec3 position;
        float upwards;
        glm::vec3 expected;
    };
    // At distance 2 the push is 10 · (1 - 2/8) = 7.5, at 4 it is 5, and at 10, outside the radius,
    // it is zero. The upwards value only turns the direction: measuring distance from the lowered
    // centre too would give about 6.46 in the last row, not 7.5.
    const Case cases[] = {
        {{2, 0, 0}, 0, {7.5f, 0, 0}},
        {{0, 0, -4}, 0, {0, 0, -5}},
        {{10, 0, 0}, 0, {0, 0, 0}},
        // Seen from 2 below the centre, a body 2 to the side flies out at 45°.
        {{2, 0, 0}, 2, glm::vec3(7.5f, 7.5f, 0) / std::sqrt(2.0f)},
    };
    std::vector<engine::Rigidbody*> bodies;
    for (const Case& c : cases) {
        auto& body = Body(Ball("piece", c.position, 0.1f), false);
        body.AddExplosionForce(10, {0, 0, 0}, 8, c.upwards, ForceMode::Impulse);
        bodies.push_back(&body);
    }
    Steps(1);
    for (size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(glm::length(bodies[i]->velocity - cases[i].expected), 0.0f, 1e-4);
    }
}

TEST_F(RigidbodyTest, SleepingBodyStaysUntilWoken) {
    auto& body = Body(Ball("sleeper", {0, 5, 0}));
    Steps(1);
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    const float y = body.transform().position().y;
    // Gravity is still on for this body, so an unchanged height proves that sleep keeps it out of
    // the simulation.
    Steps(20);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_FLOAT_EQ(body.transform().position().y, y);
    body.WakeUp();
    Steps(5);
    EXPECT_FALSE(body.IsSleeping());
    // Even from rest, five steps fall 9.81 · 0.0004 · 15 ≈ 0.059, just past the margin; four would
    // fall only 0.039.
    EXPECT_LT(body.transform().position().y, y - 0.05f);
}

TEST_F(RigidbodyTest, SettingTheTransformOfADynamicBodyMovesItAndItsVelocityStays) {
    auto& body = Body(Ball("moved", {0, 0, 0}), false);
    body.velocity = {1, 0, 0};
    Steps(1);
    body.transform().SetPosition({0, 20, 0});
    Steps(1);
    // The new position replaces the 0.02 already travelled, so x holds one step's movement and not
    // two.
    EXPECT_NEAR(body.transform().position().x, 0.02f, 1e-5);
    EXPECT_NEAR(body.transform().position().y, 20.0f, 1e-5);
    EXPECT_NEAR(body.velocity.x, 1.0f, 1e-5);
}

TEST_F(RigidbodyTest, ChildBodiesAreWrittenBackUnderTheirMovedParents) {
    auto& parent = Body(Ball("parent", {0, 0, 0}), false);
    engine::GameObject& childObject = Ball("child", {3, 0, 0});
    childObject.SetParent(&parent.gameObject());
    auto& child = Body(childObject, false);
    parent.velocity = {0, 1, 0};
    child.velocity = {0, 0, 1};
    Steps(10);
    EXPECT_NEAR(glm::length(parent.transform().position() - glm::vec3(0, 0.2f, 0)), 0, 1e-4);
    // Velocities are in world space: the child stays at y = 0 though its parent rose by 0.2.
    // Writing the parent without correcting the child's local position would carry the child up
    // too.
    EXPECT_NEAR(glm::length(child.transform().position() - glm::vec3(3, 0, 0.2f)), 0, 1e-4);
}

// Frames of 1/60 s against steps of 1/50 s: an interpolated body moving at 1 unit/s shows
// x = t - 0.02 (between its last two steps) every frame; a plain one jumps from step to step.
TEST_F(RigidbodyTest, InterpolatedBodyMovesSmoothlyBetweenStepsAndStillObeysScripts) {
    auto& smooth = Body(Ball("smooth", {0, 0, 0}), false);
    smooth.interpolation = engine::RigidbodyInterpolation::Interpolate;
    smooth.velocity = {1, 0, 0};
    auto& plain = Body(Ball("plain", {0, 0, 10}), false);
    plain.velocity = {1, 0, 0};
    // Gives the interpolated body earlier steps to blend between before the frames are compared.
    Steps(3);
    for (int frame = 0; frame < 30; ++frame) {
        engine.Step();
        const auto& time = engine.time();
        EXPECT_NEAR(smooth.transform().position().x, time.time() - 0.02, 1e-4);
        EXPECT_NEAR(plain.transform().position().x, time.fixedTime(), 1e-4);
    }
    smooth.transform().SetPosition({0, 5, 0});
    Steps(1);
    // A position set by script must show at once; blending from the old place would give a y
    // between 0 and 5.
    EXPECT_NEAR(smooth.transform().position().y, 5.0f, 1e-5);
}

TEST_F(RigidbodyTest, ABodyWithoutAWorldLogsAnErrorAndStaysInert) {
    engine::Engine bare;
    engine::GameObject& object = bare.activeScene().CreateObject("lonely");
    object.AddComponent<engine::Rigidbody>();
    bare.Run(10);
    EXPECT_EQ(object.transform().position(), glm::vec3(0));
    // One error, however many times the engine updates; the assertion also guards the index below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("lonely"), std::string::npos);
}

}  // namespace
