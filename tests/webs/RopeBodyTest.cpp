/*
 * Exercises the spring integrator with plain numbers, then runs ropes in a level that holds a hero
 * and checks what the frames did to the line, the ends and the things tied to them. The fixture's
 * constructor builds the level, MakeRope wires a complete rope, and the tests adjust its fields
 * before or between frames and then step the engine. Where a rope is expected to go away, the test
 * watches it through a handle, because a reference to it would dangle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "enemies/EnemyFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"
#include "platform/render/LineRenderer.h"
#include "props/Helicopter.h"
#include "props/MyObject.h"
#include "support/GlmExpect.h"
#include "webs/Rope.h"
#include "webs/RopeAnimation.h"
#include "webs/Spring.h"

namespace {

using engine::GameObject;
using game::Rope;
using game::RopeAnimation;
using game::Spring;
using testing_support::ExpectNear;

// The velocity is updated before the value, so the first step already moves the value: v = 10,
// then x = 0 + 10 * 0.1 = 1. In the second step the value sits on the target, so the damper acts
// alone and takes off the whole 10.
TEST(SpringTest, StepsMatchTheHandComputedOnes) {
    Spring spring;
    spring.SetStrength(100.0f);
    spring.SetDamper(10.0f);
    spring.SetTarget(1.0f);
    spring.Update(0.1f);  // v = (100 * 1 - 0) * 0.1; x = v * 0.1
    EXPECT_FLOAT_EQ(spring.velocity, 10.0f);
    EXPECT_FLOAT_EQ(spring.Value(), 1.0f);
    spring.Update(0.1f);  // v += (100 * 0 - 10 * 10) * 0.1
    EXPECT_FLOAT_EQ(spring.velocity, 0.0f);
    EXPECT_FLOAT_EQ(spring.Value(), 1.0f);
    // The velocity has already come to rest here, so it is the value, going from 1 to 0, that
    // shows Reset did something.
    spring.Reset();
    EXPECT_EQ(spring.velocity, 0.0f);
    EXPECT_EQ(spring.Value(), 0.0f);
}

// No force is set, so this also pins the defaults: a nonzero default strength or damper would bend
// the line. The velocity stays 2, and steps of 0.5 add 1 apiece, giving 2, 3, 4 and 5.
TEST(SpringTest, WithoutStrengthOrDamperTheValueGrowsLinearly) {
    Spring spring;
    spring.SetVelocity(2.0f);
    spring.SetValue(1.0f);
    for (int step = 1; step <= 4; ++step) {
        spring.Update(0.5f);
        EXPECT_FLOAT_EQ(spring.Value(), 1.0f + static_cast<float>(step));
    }
}

// A rope body placed in a level with a hero: two ends that start at the first target, a web blob
// template for their ends, and a line.
class RopeBodyTest : public enemies_test::EnemyFixture {
  protected:
    // The level gets no enemies, but Build must still run first, since Hero() dereferences the
    // player instance.
    RopeBodyTest() { Build({}); }
    // The references are filled in after the components are added and before a frame has run, so a
    // caller can still replace a target or set the crane before the rope first updates.
    Rope& MakeRope(const glm::vec3& first, const glm::vec3& second) {
        GameObject& object = Create("Rope Body");
        object.AddComponent<engine::LineRenderer>();
        Rope& rope = object.AddComponent<Rope>();
        animation = &object.AddComponent<RopeAnimation>();
        rope.ropePoint1 = &Create("End 1");
        rope.ropePoint2 = &Create("End 2");
        rope.target1 = &Point("Target 1", first);
        rope.target2 = &Point("Target 2", second);
        rope.web = Template("WebTip");
        return rope;
    }
    GameObject& Point(const std::string& name, const glm::vec3& at) {
        GameObject& point = Create(name);
        point.transform().SetPosition(at);
        return point;
    }
    game::Player& Hero() { return *game::Player::Instance; }
    engine::LineRenderer& Line(const Rope& rope) {
        return *rope.GetComponent<engine::LineRenderer>();
    }

    // Set by the latest MakeRope call and null until then; it does not follow a rope that is
    // destroyed.
    RopeAnimation* animation = nullptr;
};

// The jump flag and the crane must be in place before the first frame. Stepping a whole second
// gives the rope many chances to take the hero again, so an increase of exactly one in _whatChild
// shows that it does so a single time.
TEST_F(RopeBodyTest, ACraneRopeCarriesAJumpingHeroOnceAndIsDrawnOverTheCrane) {
    Rope& rope = MakeRope({0, 1, 2}, {0, 3, 2});
    GameObject& crane = Point("Crane", {1, 4, 2});
    rope.crane = &crane;
    Hero().jump = true;
    const int anchor = Hero()._whatChild;
    StepSeconds(1.0f);
    EXPECT_TRUE(Hero().fast);
    EXPECT_EQ(Hero()._whatChild, anchor + 1) << "once";
    EXPECT_TRUE(rope._fix2);
    ASSERT_EQ(animation->tip3.Get(), &crane);
    const engine::LineRenderer& line = Line(rope);
    ASSERT_EQ(line.positionCount(), 3);
    // The line runs from the first target over the crane to the animation's first tip, so the
    // crane is the middle one of three points.
    ExpectNear(line.GetPosition(0), {0, 1, 2}, 1e-4f);
    ExpectNear(line.GetPosition(1), {1, 4, 2}, 1e-4f);
    ExpectNear(line.GetPosition(2), animation->tip1->transform().position(), 1e-4f);
    ExpectNear(rope.ropePoint2->transform().position(), {0, 3, 2}, 1e-4f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Same rope and crane, but the hero's jump flag is not set: carrying depends on the jump, drawing
// over the crane does not.
TEST_F(RopeBodyTest, ACraneRopeLeavesAStandingHeroFreeToShoot) {
    Rope& rope = MakeRope({0, 1, 2}, {0, 3, 2});
    rope.crane = &Point("Crane", {1, 4, 2});
    StepSeconds(1.0f);
    EXPECT_FALSE(Hero().fast);
    EXPECT_EQ(Line(rope).positionCount(), 3) << "still drawn over its crane";
}

// The rope's helicopter flag acts as a request that is cleared when served. One spring joint on
// the hero after a full second shows that later frames did not serve it again.
TEST_F(RopeBodyTest, TheHelicoptersRopeStartsTheHerosExitOnce) {
    GameObject& helicopter = Point("Helicopter", {0, 6, 4});
    Hero()._helicopter = &helicopter;
    auto& rotors = helicopter.AddComponent<game::Helicopter>();
    Rope& rope = MakeRope({0, 1, 2}, {0, 4, 3});
    rope.helicopter = true;
    StepSeconds(1.0f);
    EXPECT_FALSE(rope.helicopter);
    EXPECT_TRUE(rotors.move);
    EXPECT_EQ(Hero().gameObject().GetComponents<engine::SpringJoint>().size(), 1u) << "once";
}

TEST_F(RopeBodyTest, ARopeWhoseTargetVanishesGoes) {
    Rope& rope = MakeRope({0, 1, 2}, {0, 3, 2});
    const engine::Handle<GameObject> object = &rope.gameObject();
    StepSeconds(0.1f);
    // The rope has run for a moment before this, so it loses a target it was already using.
    engine.Destroy(*rope.target2);
    StepSeconds(0.1f);
    EXPECT_FALSE(object);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RopeBodyTest, TheSkinReelSpeedsUpATenthAFrameUpToItsCap) {
    Rope& rope = MakeRope({0, 1, 2}, {0, 3, 2});
    // One frame runs before the skin is attached, so the speed read below belongs to a rope that
    // has already updated.
    engine.Step();
    rope._skin = &Point("Skin", {0, 1, 60});
    float speed = rope.ropeSpeed;
    for (int frame = 0; frame < 3; ++frame) {
        engine.Step();
        EXPECT_FLOAT_EQ(rope.ropeSpeed, speed * 1.1f);
        speed = rope.ropeSpeed;
    }
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(rope.ropeSpeed, Rope::kMaxReelSpeed);
    // With time stopped the frame lasts zero seconds. A reel that divides by the frame time would
    // put infinity or NaN into the skin's position, which the finite checks below would catch.
    engine.time().SetTimeScale(0.0f);
    engine.Step();
    const glm::vec3 reward = rope._skin->transform().position();
    EXPECT_TRUE(std::isfinite(reward.x) && std::isfinite(reward.y) && std::isfinite(reward.z));
}

// The targets differ in y alone, so the rope is parallel to the world's up axis, where a cross
// product with up has no length and normalising it gives NaN. Quality 0 would likewise divide by
// zero if used as a segment count; it falls back to one segment, which is two points, and logs a
// message.
TEST_F(RopeBodyTest, AStraightUpRopeAndAZeroQualityStillDrawAFiniteLine) {
    Rope& rope = MakeRope({0, 1, 2}, {0, 6, 2});
    animation->quality = 0;
    StepSeconds(0.1f);
    const engine::LineRenderer& line = Line(rope);
    ASSERT_EQ(line.positionCount(), 2) << "one segment";
    for (int index = 0; index < line.positionCount(); ++index) {
        const glm::vec3 point = line.GetPosition(index);
        EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z));
    }
    EXPECT_TRUE(Logged("segments draws one"));
}

// The crane's crate: caught where the rope starts, it hangs still; thrown, it takes the rope
// with it.
TEST_F(RopeBodyTest, ACaughtCrateHangsStillUntilThrownAndThenTheRopeLetsGo) {
    GameObject& crate = *scenes.Instantiate(Template("Crate"), {0, 3, 2}, glm::quat(1, 0, 0, 0));
    GameObject& hook = Point("Hook", {0, 3.22f, 2});
    hook.SetParent(&crate);
    Rope& rope = MakeRope({0, 0, 0}, {0, 6, 2});
    // The hook replaces the target MakeRope created, so the rope is tied to a child of the crate
    // and has to find the crate from there.
    rope.target1 = &hook;
    const engine::Handle<GameObject> ropeObject = &rope.gameObject();
    StepSeconds(1.0f);
    game::MyObject& object = *crate.GetComponent<game::MyObject>();
    EXPECT_TRUE(object.hold);
    EXPECT_EQ(object.myRope.Get(), &rope);
    // A kinematic body ignores gravity and springs, which is why the crate is still within 0.01 of
    // its starting place after a second.
    EXPECT_TRUE(crate.GetComponent<engine::Rigidbody>()->isKinematic);
    ExpectNear(crate.transform().position(), {0, 3, 2}, 0.01f);  // caught on its first frame
    ASSERT_TRUE(ropeObject);

    // The throw target is set before the flag that starts the throw, and both before the next
    // frame, so the crate has somewhere to go when it reads the flag.
    object.targetPoint = &Point("Throw Target", {0, 1, 12});
    object.drope = true;
    StepSeconds(0.1f);
    EXPECT_FALSE(ropeObject);
}

}  // namespace
