/*
 * Connects bodies by spring, fixed and character joints, steps the world, and compares the
 * resulting positions and velocities with values worked out by hand. A joint is added to one
 * body's object and pointed at the other body, or left pointing at none. Its fields are set before
 * the next step, which is when the simulation acts on them. Other tests destroy a connected body
 * or add a joint to an object without a body, and check that the joint goes away or that one error
 * is logged.
 */
#include "PhysicsFixture.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/SpringJoint.h"

namespace {

class JointsTest : public testing_support::PhysicsFixture {
  protected:
    // Adds the spring to the object of `from`. A null `to` ties it to the world, and
    // connectedAnchor is then a world position. Automatic anchors are switched off so that the
    // zero anchor set here, the origin of the connected body, stays as given.
    engine::SpringJoint& Spring(engine::Rigidbody& from, engine::Rigidbody* to) {
        auto& joint = from.gameObject().AddComponent<engine::SpringJoint>();
        joint.connectedBody = to;
        joint.autoConfigureConnectedAnchor = false;
        joint.connectedAnchor = glm::vec3(0.0f);
        return joint;
    }
};

// One step of 0.02 s of a 1 kg body without gravity, sprung to the world origin along x. With
// stretch x beyond the band, separating speed v and w = massScale / mass, the velocity change is
// w J with J = -dt (k x + (k dt + c) v) / (1 + dt w (k dt + c)).
TEST_F(JointsTest, SpringActsOnlyOutsideItsBandAsHandComputed) {
    struct Case {
        const char* name;
        float start, speed, min, max, spring, damper, massScale;
        float expectedSpeed;
    };
    const float dt = 0.02f;
    // For the first case, x = 2, k = 10, c = 0 and w = 1 give J = -0.02 × 20 / 1.004 = -0.3984, so
    // a body at rest ends at about -0.398. Here x is signed: positive beyond the maximum, negative
    // below the minimum.
    auto expected = [dt](float x, float v, float k, float c, float w) {
        const float impulse = -dt * (k * x + (k * dt + c) * v) / (1 + dt * w * (k * dt + c));
        return v + w * impulse;
    };
    const Case cases[] = {
        {"stretched", 3, 0, 0, 1, 10, 0, 1, expected(2, 0, 10, 0, 1)},
        {"stretched and leaving, damped", 3, 1, 0, 1, 10, 2, 1, expected(2, 1, 10, 2, 1)},
        {"inside the band", 0.5f, 0.3f, 0.2f, 1, 10, 2, 1, 0.3f},
        {"squeezed below the minimum", 0.5f, 0, 1, 2, 10, 0, 1, expected(-0.5f, 0, 10, 0, 1)},
        {"mass scale 2 gives way twice as readily", 3, 0, 0, 1, 10, 0, 2, expected(2, 0, 10, 0, 2)},
    };
    float z = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // z is raised inside this call and used again for the anchor below, so each body and its
        // anchor share one z and the spring pulls along x alone.
        auto& body = Body(Ball(c.name, {c.start, 0, z += 50}), false);
        body.velocity = {c.speed, 0, 0};
        body.angularDrag = 0;
        auto& joint = Spring(body, nullptr);
        joint.connectedAnchor = {0, 0, z};
        joint.minDistance = c.min;
        joint.maxDistance = c.max;
        joint.spring = c.spring;
        joint.damper = c.damper;
        joint.massScale = c.massScale;
        Steps(1);
        EXPECT_NEAR(body.velocity.x, c.expectedSpeed, 1e-4);
        // The position is advanced with the new speed, not the old one: the first case moves from
        // 3 by -0.398 × 0.02 to about 2.992.
        EXPECT_NEAR(body.transform().position().x, c.start + c.expectedSpeed * dt, 1e-5);
        // Removes the body and its spring so that a case does not go on moving during the steps of
        // the later ones.
        engine.Destroy(body.gameObject());
    }
}

// The hero hanging from its helicopter: spring 70, damper 7, mass scale 4.5, band 0.005-0.01.
// At rest the spring holds the weight: k x × massScale / m = g, so x = 9.81 / 315 past 0.01.
TEST_F(JointsTest, TightSpringPullsABodyToItsAnchorAndSettles) {
    engine::GameObject& helicopter = Create("helicopter");
    helicopter.transform().SetPosition({0, 10, 0});
    auto& anchor = Body(helicopter);
    // A kinematic anchor is not pulled down by the hero, so the distance can be measured from the
    // fixed point (0, 10, 0).
    anchor.isKinematic = true;
    auto& hero = Body(Ball("hero", {0, 8, 0}, 0.3f));
    auto& joint = Spring(hero, &anchor);
    joint.minDistance = 0.005f;
    joint.maxDistance = 0.01f;
    joint.spring = 70;
    joint.damper = 7;
    joint.massScale = 4.5f;
    joint.enableCollision = true;
    Steps(50);
    const float early = glm::length(hero.transform().position() - glm::vec3(0, 10, 0));
    EXPECT_LT(early, 1.0f);  // pulled most of the way within a second
    Steps(500);
    const glm::vec3 rest = hero.transform().position();
    EXPECT_NEAR(rest.x, 0.0f, 1e-3);
    // 9.81 / 315 is about 0.031, so the hero hangs about 0.041 below the anchor. The spring can
    // carry weight only when stretched past the band, which is why the rest point is not 0.01.
    EXPECT_NEAR(10.0f - rest.y, 0.01f + 9.81f / 315.0f, 2e-3);
    EXPECT_NEAR(glm::length(hero.velocity), 0.0f, 1e-2);
}

TEST_F(JointsTest, SpringBetweenTwoDynamicBodiesPullsBothAndAutoAnchorStartsSlack) {
    auto& left = Body(Ball("left", {-2, 0, 0}), false);
    auto& right = Body(Ball("right", {2, 0, 0}), false);
    auto& joint = Spring(left, &right);
    joint.maxDistance = 1;
    joint.spring = 20;
    joint.damper = 5;
    Steps(300);
    const float gap = glm::length(left.transform().position() - right.transform().position());
    // The bodies start 4 apart and are drawn together until the gap is down to the maximum
    // distance of 1, where the pull ends.
    EXPECT_NEAR(gap, 1.0f, 0.02f);
    // Equal bodies pulled equally in opposite directions keep their midpoint, so the two x values
    // still add up to 0.
    EXPECT_NEAR(left.transform().position().x + right.transform().position().x, 0.0f, 1e-3);

    // Auto configuration puts the connected anchor where the anchor is: no pull at all.
    auto& a = Body(Ball("a", {-2, 10, 0}), false);
    auto& b = Body(Ball("b", {2, 10, 0}), false);
    // This joint is added directly because the Spring helper would switch the automatic anchor
    // off.
    auto& slack = b.gameObject().AddComponent<engine::SpringJoint>();
    slack.connectedBody = &a;
    slack.spring = 20;
    Steps(10);
    // b sits at x = 2 and a at x = -2, so b's position in a's space is (4, 0, 0).
    EXPECT_NEAR(glm::length(slack.connectedAnchor - glm::vec3(4, 0, 0)), 0.0f, 1e-4);
    // The comparison is exact on purpose: gravity is off, so even a slight pull would show.
    EXPECT_EQ(b.transform().position(), glm::vec3(2, 10, 0));
}

TEST_F(JointsTest, JointsAreDestroyedWithEitherBody) {
    auto& anchor = Body(Ball("anchor", {0, 5, 0}), false);
    auto& held = Body(Ball("held", {0, 3, 0}));
    auto& spring = Spring(held, &anchor);
    spring.maxDistance = 1.0f;
    // The joints are watched through handles, since the references to them end with the bodies
    // below.
    engine::Handle<engine::Component> springHandle(&spring);
    auto& other = Body(Ball("other", {5, 3, 0}), false);
    auto& fixed = anchor.gameObject().AddComponent<engine::FixedJoint>();
    fixed.connectedBody = &other;
    engine::Handle<engine::Component> fixedHandle(&fixed);
    Steps(5);

    engine.Destroy(other.gameObject());  // the connected body of the fixed joint
    engine.Destroy(anchor);              // the spring's connected body, only the component
    // The joints are looked at only after further steps, which give the destruction time to take
    // effect.
    Steps(2);
    EXPECT_FALSE(fixedHandle);
    EXPECT_FALSE(springHandle);
    Steps(50);
    // The held body began at y = 3, and one second of free fall takes it far below 2.
    EXPECT_LT(held.transform().position().y, 2.0f);  // free now: it falls
    EXPECT_TRUE(errors.empty());
}

TEST_F(JointsTest, FixedJointCarriesItsBodyAlong) {
    auto& carrier = Body(Box("carrier", {0, 0, 0}));
    carrier.isKinematic = true;
    auto& load = Body(Box("load", {2, 0, 0}));  // gravity pulls, the joint holds
    auto& joint = load.gameObject().AddComponent<engine::FixedJoint>();
    joint.connectedBody = &carrier;
    for (int frame = 0; frame < 60; ++frame) {
        carrier.transform().Translate({0, 0, 0.05f});
        engine.Step();
    }
    const glm::vec3 offset = load.transform().position() - carrier.transform().position();
    // No offset is configured: the joint must keep the (2, 0, 0) the two had when joined. The
    // tolerance of 0.05 equals one frame's move of the carrier.
    EXPECT_NEAR(glm::length(offset - glm::vec3(2, 0, 0)), 0.0f, 0.05f);
    // 60 moves of 0.05 make 3.0, which also shows that the load does not hold back a kinematic
    // carrier.
    EXPECT_NEAR(carrier.transform().position().z, 3.0f, 1e-4);
}

TEST_F(JointsTest, RagdollChainOfCharacterJointsStaysConnectedWhileFalling) {
    std::vector<engine::Rigidbody*> bones;
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& bone = Create("bone" + std::to_string(i));
        // Bones are 0.5 apart and the joint anchor lies 0.25 before a bone's centre, so each head
        // starts exactly on the tail of the bone before it.
        bone.transform().SetPosition({0.5f * i, 20, 0});
        auto& capsule = bone.AddComponent<engine::CapsuleCollider>();
        capsule.radius = 0.1f;
        capsule.height = 0.5f;
        capsule.direction = 0;
        auto& body = Body(bone);
        // Spinning the first bone makes the chain whip as it falls, which strains the joints more
        // than a straight drop.
        if (i == 0) body.angularVelocity = {0, 0, 4};
        if (i > 0) {
            auto& joint = bone.AddComponent<engine::CharacterJoint>();
            // The bone is pushed onto the list only at the end of the loop body, so back() is
            // still the previous bone here.
            joint.connectedBody = bones.back();
            joint.anchor = {-0.25f, 0, 0};
            joint.swing1Limit.limit = 30;
            joint.enableProjection = true;
            joint.massScale = joint.connectedMassScale = 1000;
        }
        bones.push_back(&body);
    }
    Box("ground", {0, -0.5f, 0}, {50, 1, 50});
    Steps(150);  // 3 s: falls 20 units and lands

    EXPECT_LT(bones[0]->transform().position().y, 1.0f);
    for (size_t i = 1; i < bones.size(); ++i) {
        SCOPED_TRACE(i);
        // Both ends are taken to world space, and their distance is how far the joint has come
        // apart.
        const glm::vec3 tail = bones[i - 1]->transform().TransformPoint({0.25f, 0, 0});
        const glm::vec3 head = bones[i]->transform().TransformPoint({-0.25f, 0, 0});
        EXPECT_LT(glm::length(tail - head), 0.05f);
    }
}

// The same kick is given with projection off and then on. The first round shows that the kick
// really tears the body off its anchor, without which the second would prove nothing.
TEST_F(JointsTest, ProjectionPutsABodyThatDriftsOffItsAnchorBackOnIt) {
    for (bool projection : {false, true}) {
        SCOPED_TRACE(projection);
        // The first pair is not destroyed, so the second is built 10 away in z.
        const float z = projection ? 10.0f : 0.0f;
        auto& holder = Body(Box("holder", {0, 0, z}), false);
        holder.isKinematic = true;
        auto& swung = Body(Box("swung", {1, 0, z}), false);
        auto& joint = swung.gameObject().AddComponent<engine::CharacterJoint>();
        joint.connectedBody = &holder;
        // The swung body is at x = 1, so an anchor of -1 lies on the holder's centre and the gap
        // starts at 0.
        joint.anchor = {-1, 0, 0};
        joint.enableProjection = projection;
        // Lets the world take in the joint at rest before the kick.
        Steps(1);
        // A change of 800 in speed is 16 units in one step of 0.02 s, far more than the joint is
        // normally asked to hold.
        swung.AddForce({0, 800, 300}, engine::ForceMode::VelocityChange);
        Steps(1);
        const float gap = glm::length(swung.transform().TransformPoint(joint.anchor) -
                                      holder.transform().position());
        if (projection) {
            EXPECT_LT(gap, joint.projectionDistance);
        } else {
            EXPECT_GT(gap, joint.projectionDistance);
        }
    }
}

TEST_F(JointsTest, JointWithoutABodyLogsOnce) {
    engine::GameObject& loose = Create("loose");
    loose.AddComponent<engine::SpringJoint>();
    Steps(3);
    // One message after three steps shows that the error is not repeated each step. The assert
    // also guards the index below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("loose"), std::string::npos);
}

}  // namespace
