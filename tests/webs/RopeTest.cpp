/*
 * Runs the three kinds of rope on an engine with physics and tweens but no level, and checks when
 * they arrive, what they tie together and when they are gone. A hook rope works in two stages:
 * HookTo shoots the first end and, after the frames it needs to arrive, TieTo shoots the second,
 * which leads to a pair of springs between the two bodies. The callbacks passed in these helpers
 * add to counters in the fixture, so a test can tell once from twice. Web ropes and missed strands
 * have a single stage and are started by the tests directly.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/physics/PhysicsFixture.h"
#include "platform/render/LineRenderer.h"
#include "platform/tween/TweenSystem.h"
#include "support/GlmExpect.h"
#include "webs/HookRope.h"
#include "webs/NullRope.h"
#include "webs/WebRope.h"

namespace {

using engine::GameObject;
using game::HookRope;
using testing_support::ExpectNear;

// Ropes on a headless engine with physics and tweens: a hand at the origin, control points
// beside it, and targets placed by each test.
class RopeTest : public testing_support::PhysicsFixture {
  protected:
    // The line renderer goes on first with its point count set, so the rope component is not on
    // the object without one.
    template <class R>
    R& MakeRope(int points = 12) {
        GameObject& object = Create("Rope");
        object.AddComponent<engine::LineRenderer>().SetPositionCount(points);
        return object.AddComponent<R>();
    }
    // Runs 60 frames to the second, rounded to the nearest frame: 1.99 s is 119.4, so 119 frames.
    // The added half keeps a product that lands just below a whole number from losing a frame.
    void StepSeconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame)
            engine.Step();
    }
    // A free body without gravity, so only the rope's springs move it.
    GameObject& FloatingBody(const std::string& name, const glm::vec3& position) {
        GameObject& object = Create(name);
        object.transform().SetPosition(position);
        Body(object, false);
        return object;
    }
    // Starts the first stage and returns at once; the arrival is counted later, while frames run.
    // The counters belong to the fixture, so two ropes in one test would add to the same ones.
    HookRope& HookTo(GameObject& to, const glm::vec3& point) {
        HookRope& rope = MakeRope<HookRope>();
        rope.StartEmitting(step1, step2, hand, to, point, {0, 0, -1}, hand,
                           [this](glm::vec3, glm::vec3, GameObject* object) {
                               ++firstArrivals;
                               arrivedAt = object;
                           },
                           {});
        return rope;
    }
    // Starts the second stage on a rope from HookTo; the tests step 2.1 s first so that the first
    // end has arrived. Arrivals and springs are counted apart because a second end can arrive
    // without springs being made.
    void TieTo(HookRope& rope, GameObject& second, const glm::vec3& point) {
        rope.StartHookingShoot(
            point, {0, 0, -1}, hand,
            [this](glm::vec3, glm::vec3, glm::vec3, glm::vec3, GameObject*, GameObject*,
                   HookRope&) { ++secondArrivals; },
            [this](engine::SpringJoint*, engine::SpringJoint*, HookRope&) { ++springsMade; },
            second, {});
    }

    // Members are initialised in this order after the base fixture, so the tween system is in the
    // engine before a test body can create a rope.
    engine::TweenSystem& tweens = engine.AddSystem<engine::TweenSystem>(engine);
    GameObject& hand = Create("Hand");
    GameObject& step1 = Create("Step 1");
    GameObject& step2 = Create("Step 2");
    int firstArrivals = 0, secondArrivals = 0, springsMade = 0;
    GameObject* arrivedAt = nullptr;
};

// The first 119 frames must not report anything and the 120th, at two seconds, must. The extra
// second then shows that a rope that has arrived does not report again.
TEST_F(RopeTest, AHookRopeReportsItsArrivalOnceOnTheFirstFrameTwoSecondsOn) {
    GameObject& crate = FloatingBody("Crate", {0, 0, 6});
    HookTo(crate, {0, 0, 5.5f});
    StepSeconds(1.99f);
    EXPECT_EQ(firstArrivals, 0);
    engine.Step();
    EXPECT_EQ(firstArrivals, 1);
    EXPECT_EQ(arrivedAt, &crate);
    StepSeconds(1.0f);
    EXPECT_EQ(firstArrivals, 1);
}

TEST_F(RopeTest, StaticSceneryIsHookedThroughAFrozenBodyThatMovesWithIt) {
    GameObject& wall = Box("Wall", {0, 2, 8}, {4, 4, 0.2f});
    HookRope& rope = HookTo(wall, {1, 2.5f, 7.9f});
    // The child's name is spelled exactly as the rope spells it when it creates the body; changing
    // one without the other makes this lookup return null.
    GameObject* substitute = wall.Find("freezdRigid");
    ASSERT_NE(substitute, nullptr);
    ASSERT_TRUE(rope.t_HookedRigidbody);
    EXPECT_EQ(&rope.t_HookedRigidbody->gameObject(), substitute);
    EXPECT_TRUE(rope.t_HookedRigidbody->IsFrozen());
    EXPECT_EQ(rope.hookOffset, glm::vec3(0.0f));

    // The hit point has to follow the scenery: (1, 2.5, 7.9) moved by 3 along x gives (4, 2.5,
    // 7.9).
    wall.transform().Translate({3, 0, 0});
    Steps(2);
    ExpectNear(rope.hitPointStart(), {4, 2.5f, 7.9f}, 1e-3f);
}

// Springs between a body and itself would have nothing to pull together. The second arrival is
// still reported, but no springs are announced and the rope removes itself along with its joints.
TEST_F(RopeTest, TwoEndsOnOneBodyEndTheRopeWithoutSprings) {
    GameObject& crate = FloatingBody("Crate", {0, 0, 6});
    HookRope& rope = HookTo(crate, {0, 0, 5.5f});
    StepSeconds(2.1f);
    TieTo(rope, crate, {0.3f, 0, 5.5f});
    // Taken before the frames in which the rope goes, since the reference may not be used after
    // that.
    const engine::Handle<GameObject> ropeObject = &rope.gameObject();
    StepSeconds(2.2f);
    EXPECT_EQ(secondArrivals, 1);
    EXPECT_EQ(springsMade, 0);
    EXPECT_FALSE(ropeObject);
    EXPECT_TRUE(crate.GetComponents<engine::SpringJoint>().empty()) << "its joints went with it";
}

// Both calls count into the same counters, so a second stage that ran twice would show as 2. The
// barrel, tied first, must remain the target.
TEST_F(RopeTest, ASecondStageRunsOncePerRope) {
    GameObject& crate = FloatingBody("Crate", {0, 0, 6});
    GameObject& barrel = FloatingBody("Barrel", {4, 0, 6});
    GameObject& other = FloatingBody("Other", {-4, 0, 6});
    HookRope& rope = HookTo(crate, {0, 0, 5.5f});
    StepSeconds(2.1f);
    TieTo(rope, barrel, {4, 0, 5.5f});
    TieTo(rope, other, {-4, 0, 5.5f});
    StepSeconds(2.2f);
    EXPECT_EQ(secondArrivals, 1);
    EXPECT_EQ(springsMade, 1);
    EXPECT_EQ(rope.HittedObject_SecondShoot.Get(), &barrel);
}

// One distance between the bodies and the joint values expected for it. The values are blended by
// distance / 15, limited to 1: at 7.5 the spring is halfway from 10 to 1, so 5.5, and the damper
// halfway from 0.1 to 0.7, so 0.4.
struct SpringCase {
    const char* name;
    float distance;
    float spring;
    float damper;
};

class RopeSpringTest : public RopeTest, public ::testing::WithParamInterface<SpringCase> {};

// The pull eases off with the distance between the two tied things: stiff and lightly damped
// up close, soft and heavily damped from 15 units on.
TEST_P(RopeSpringTest, SpringsSoftenWithTheDistanceBetweenTheEnds) {
    const SpringCase& tie = GetParam();
    GameObject& first = FloatingBody("First", {0, 0, 6});
    GameObject& second = FloatingBody("Second", {tie.distance, 0, 6});
    // Both ends are hooked at the bodies' centres, so the distance between the hit points equals
    // the one in the case.
    HookRope& rope = HookTo(first, {0, 0, 6});
    StepSeconds(2.1f);
    TieTo(rope, second, {tie.distance, 0, 6});
    StepSeconds(2.0f);
    // Two seconds are 120 frames; this is the 121st, by which the springs must exist.
    engine.Step();
    ASSERT_EQ(springsMade, 1);
    for (const auto& joint : {rope.fromSpringJoint, rope.toSpringJoint}) {
        ASSERT_TRUE(joint);
        EXPECT_NEAR(joint->spring, tie.spring, 1e-3f);
        EXPECT_NEAR(joint->damper, tie.damper, 1e-3f);
        EXPECT_EQ(joint->minDistance, 0.2f);
        EXPECT_EQ(joint->maxDistance, 0.5f);
    }
    // The joints are crossed: the one at the first end connects to the second body, and the one at
    // the second end to the first.
    EXPECT_EQ(rope.fromSpringJoint->connectedBody.Get(), rope.TargetRigidbody.Get());
    EXPECT_EQ(rope.toSpringJoint->connectedBody.Get(), rope.t_HookedRigidbody.Get());
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Distances, RopeSpringTest,
                         ::testing::Values(SpringCase{"Touching", 0.0f, 10.0f, 0.1f},
                                           SpringCase{"HalfRange", 7.5f, 5.5f, 0.4f},
                                           SpringCase{"FullRange", 15.0f, 1.0f, 0.7f},
                                           SpringCase{"BeyondRange", 30.0f, 1.0f, 0.7f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bodies start 6 apart, which by the blend above gives a spring of 10 - 0.4 * 9 = 6.4. The six
// seconds leave time to close in and then stay close, so a rope reporting on every near frame
// would count far more than one.
TEST_F(RopeTest, TiedEndsClosingInReportOnceAndThePairIsPulledTogether) {
    GameObject& first = FloatingBody("First", {-3, 0, 6});
    GameObject& second = FloatingBody("Second", {3, 0, 6});
    HookRope& rope = HookTo(first, {-3, 0, 6});
    int closed = 0;
    rope.onRemoveRigids.Subscribe([&closed] { ++closed; });
    StepSeconds(2.1f);
    TieTo(rope, second, {3, 0, 6});
    StepSeconds(2.2f);
    ASSERT_EQ(springsMade, 1);
    StepSeconds(6.0f);
    EXPECT_LT(glm::distance(first.transform().position(), second.transform().position()), 1.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(rope.initSpringJoint);
}

TEST_F(RopeTest, AWebRopeArrivesOnceAndThenHangsStraightWithoutAWave) {
    GameObject& anchor = Create("Anchor");
    anchor.transform().SetPosition({0, 8, 12});
    game::WebRope& rope = MakeRope<game::WebRope>();
    int arrivals = 0;
    rope.StartEmitting(step1, step2, hand, anchor, hand, [&arrivals] { ++arrivals; });
    StepSeconds(1.99f);
    EXPECT_EQ(arrivals, 0);
    StepSeconds(0.05f);
    EXPECT_EQ(arrivals, 1);
    StepSeconds(1.0f);
    EXPECT_EQ(arrivals, 1);

    // Straight blend, full progress: every point lies on the segment from hand to anchor.
    const engine::LineRenderer& line = *rope.lineRenderer;
    // The hand is at the origin, so a point minus its projection on this unit vector is its
    // sideways distance from the rope. A wave left over in the line would show up as that
    // distance.
    const glm::vec3 along = glm::normalize(glm::vec3(0, 8, 12));
    for (int i = 0; i < line.positionCount(); ++i) {
        const glm::vec3 point = line.GetPosition(i);
        EXPECT_LT(glm::length(point - along * glm::dot(point, along)), 1e-3f) << "point " << i;
    }
}

// The fade starts right after the throw, before the rope could arrive, and does not wait for the
// arrival. The rope must outlast 30 frames of it and be gone after 66.
TEST_F(RopeTest, AFadedWebRopeIsGone) {
    GameObject& anchor = Create("Anchor");
    anchor.transform().SetPosition({0, 8, 12});
    game::WebRope& rope = MakeRope<game::WebRope>();
    rope.StartEmitting(step1, step2, hand, anchor, hand, {});
    const engine::Handle<GameObject> ropeObject = &rope.gameObject();
    rope.FadeOut();
    StepSeconds(0.5f);
    EXPECT_TRUE(ropeObject);
    StepSeconds(0.6f);
    EXPECT_FALSE(ropeObject);
}

// The tip and the tail are children of the rope object, so they go when it goes. The waits add up
// from the throw: 0.1 + 0.5 + 9.3 = 9.9 s with the strand still there, then 10.1 s with it gone.
TEST_F(RopeTest, AMissedStrandReachesFullLengthAtOnceAndIsGoneTenSecondsAfterTheThrow) {
    game::NullRope& rope = MakeRope<game::NullRope>();
    GameObject& tip = Create("Tip", &rope.gameObject());
    Body(tip, false);
    rope.Target = &tip;
    rope.from = &Create("Tail", &rope.gameObject());
    int finished = 0;
    rope.StartEmitting(hand, {0, 0, 1}, hand, [&finished] { ++finished; });
    const engine::Handle<GameObject> ropeObject = &rope.gameObject();
    StepSeconds(0.1f);
    EXPECT_EQ(finished, 1);
    const glm::vec3 early = tip.transform().position();
    StepSeconds(0.5f);
    const glm::vec3 later = tip.transform().position();
    EXPECT_GT(later.z, early.z) << "the tip flies on";
    // The tip's body is made without gravity, so this drop comes from the path the rope gives it.
    // Ordinary free fall would cover less than 2 units in the same time.
    EXPECT_LT(later.y, early.y - 10.0f) << "along a path that bends downward";
    EXPECT_EQ(finished, 1);
    StepSeconds(9.3f);
    EXPECT_TRUE(ropeObject);
    StepSeconds(0.2f);
    EXPECT_FALSE(ropeObject);
}

}  // namespace
