/*
 * Checks the transform hierarchy: local poses composed into world poses and solved back,
 * reparenting, Euler conversion and lookup by path. The expected numbers fix the conventions: +Z
 * forward, +Y up, angles in degrees, and a positive yaw that turns +Z onto +X. Each hierarchy test
 * builds its own small tree with the fixture's Create.
 */
#include <glm/gtc/epsilon.hpp>

#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Transform;

class TransformTest : public testing_support::EngineFixture {};

// Compares axis by axis, so each component may be off by just under 1e-4 on its own.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

TEST_F(TransformTest, ChildWorldPoseFollowsParentTranslationRotationAndScale) {
    GameObject& parent = Create("parent");
    GameObject& child = Create("child", &parent);
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    child.transform().SetLocalPosition({0, 0, 1});

    // +Z forward, yaw 90 turns forward onto +X; scale 2 doubles the offset.
    ExpectNear(child.transform().position(), {12, 0, 0});
    ExpectNear(child.transform().forward(), {1, 0, 0});
    ExpectNear(child.transform().lossyScale(), {2, 2, 2});
    // The inverse undoes the parent's steps backwards: (12, 0, 0) less (10, 0, 0) is (2, 0, 0),
    // turned back it is (0, 0, 2), and halved (0, 0, 1).
    ExpectNear(parent.transform().InverseTransformPoint(child.transform().position()), {0, 0, 1});

    parent.transform().SetPosition({0, 5, 0});  // the cached child pose must notice
    ExpectNear(child.transform().position(), {2, 5, 0});
}

TEST_F(TransformTest, SettingWorldPoseOfAChildSolvesItsLocalPose) {
    GameObject& parent = Create("parent");
    GameObject& child = Create("child", &parent);
    parent.transform().SetLocalPosition({1, 2, 3});
    parent.transform().SetLocalEulerAngles({0, 180, 0});
    // The world offset from the parent is (0, 0, 1), which the parent's half turn about y makes
    // (0, 0, -1) in its own space.
    child.transform().SetPosition({1, 2, 4});
    ExpectNear(child.transform().localPosition(), {0, 0, -1});
    // No world rotation under a parent yawed by 180 takes a local yaw of 180 to cancel the
    // parent's.
    child.transform().SetEulerAngles({0, 0, 0});
    ExpectNear(child.transform().localEulerAngles(), {0, 180, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseUnlessAskedNotTo) {
    GameObject& a = Create("a");
    GameObject& b = Create("b");
    GameObject& item = Create("item");
    a.transform().SetPosition({5, 0, 0});
    b.transform().SetPosition({0, 0, 7});
    b.transform().SetLocalScale({2, 2, 2});
    item.transform().SetPosition({1, 1, 1});

    // Keeping the world pose under a parent of scale 2 takes a local scale of 0.5 and a local
    // position of ((1, 1, 1) - (0, 0, 7)) / 2 = (0.5, 0.5, -3).
    item.SetParent(&b);
    ExpectNear(item.transform().position(), {1, 1, 1});
    ExpectNear(item.transform().lossyScale(), {1, 1, 1});
    item.SetParent(&a, false);
    ExpectNear(item.transform().position(),
               a.transform().TransformPoint(item.transform().localPosition()));
    EXPECT_EQ(item.parent(), &a);
    EXPECT_EQ(b.childCount(), 0);
}

TEST_F(TransformTest, EulerAnglesRoundTripInZxyOrder) {
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {-20, 170, 5}, {0, 270, 0}, {89, 0, 10}};
    for (const glm::vec3& degrees : cases) {
        const glm::quat q = Transform::QuatFromEuler(degrees);
        const glm::quat back = Transform::QuatFromEuler(Transform::EulerFromQuat(q));
        // A quaternion and its negative are the same rotation, hence the absolute value. Comparing
        // rotations instead of angles also accepts other angles for the same turn, such as -90 for
        // 270.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f) << degrees.x << "," << degrees.y;
    }
    // Roll, then pitch, then yaw: a pitched-and-yawed forward points where a head would look.
    const glm::vec3 forward = Transform::QuatFromEuler({-90, 90, 0}) * glm::vec3(0, 0, 1);
    ExpectNear(forward, {0, 1, 0});
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTargetWithUpKeptUp) {
    GameObject& eye = Create("eye");
    eye.transform().SetPosition({0, 1, 0});
    // The target is at the eye's own height, so the direction is level and up can stay exactly +Y.
    eye.transform().LookAt({3, 1, 4});
    ExpectNear(eye.transform().forward(), glm::normalize(glm::vec3(3, 0, 4)));
    ExpectNear(eye.transform().up(), {0, 1, 0});
    EXPECT_NEAR(glm::dot(eye.transform().right(), eye.transform().forward()), 0.0f, 1e-5f);
}

TEST_F(TransformTest, ChildOrderAndPathLookup) {
    GameObject& root = Create("root");
    GameObject& arm = Create("Arm", &root);
    Create("Hand", &arm);
    GameObject& leg = Create("Leg", &root);
    // Moving Leg to the front pushes Arm from index 0 to 1.
    leg.SetSiblingIndex(0);
    EXPECT_EQ(root.child(0), &leg);
    EXPECT_EQ(arm.GetSiblingIndex(), 1);
    EXPECT_EQ(root.Find("Arm/Hand")->name(), "Hand");
    EXPECT_EQ(root.Find("Arm/Foot"), nullptr);
    EXPECT_EQ(engine.Find("root/Arm/Hand"), root.Find("Arm/Hand"));
    arm.SetParent(&arm.children()[0]->transform().gameObject());  // a cycle is refused
    EXPECT_EQ(arm.parent(), &root);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
