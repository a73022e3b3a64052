/*
 * Throws and explodes the game's grabbable objects near real enemies and checks who is hit, what
 * debris is left and when it goes. A test builds its group of enemies, places an object, sets it
 * flying or blows it up, and then steps time. Objects can be destroyed during those steps, so
 * tests that look at them afterwards hold handles, and the count of onDestroyed calls shows
 * whether an object broke once or not at all.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "enemies/EnemyFixture.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "props/MyObject.h"

namespace {

using engine::GameObject;
using engine::Handle;
using game::Enemy;
using game::MyObject;

// The game's own grabbable objects beside a group of the game's enemies.
class MyObjectTest : public enemies_test::EnemyFixture {
  protected:
    // The object is unrotated: glm's quaternion takes w first, so (1, 0, 0, 0) is the identity.
    // The step has to come before the return, because ThrowAt and the mass check read the body and
    // collider taken in that first frame.
    MyObject& Place(const std::string& name, const glm::vec3& at) {
        GameObject* object = scenes.Instantiate(Template(name), at, glm::quat(1, 0, 0, 0));
        EXPECT_NE(object, nullptr) << name;
        engine.Step();  // its first frame: body, collider and layer taken
        return *object->GetComponent<MyObject>();
    }
    // Throws `object` at a marker placed at `at`, as the hero's release does.
    void ThrowAt(MyObject& object, const glm::vec3& at, GameObject* under = nullptr) {
        // The marker is what the object flies to. Given `under`, it becomes a child of that
        // object, which is how the armour test ties a throw to an enemy's hips.
        GameObject& marker = Create("Object Target");
        if (under) marker.SetParent(under);
        marker.transform().SetPosition(at);
        object._rb->isKinematic = true;
        object._collider->isTrigger = true;
        object.targetPoint = &marker;
        object.drope = true;
    }
};

TEST_F(MyObjectTest, AThrownObjectFliesToItsTargetAndBreaksIntoDebrisThatGoesLater) {
    Build({});
    MyObject& crate = Place("Crate", {0, 1.2f, -6});
    const Handle<GameObject> object = &crate.gameObject();
    int broken = 0;
    crate.onDestroyed.Subscribe([&](MyObject&) { ++broken; });
    ThrowAt(crate, {0, 1.2f, 0});
    StepSeconds(0.2f);
    EXPECT_TRUE(object) << "6 units at 20 units a second take 0.3 s";
    StepSeconds(0.2f);
    // 0.4 s have now passed, beyond the 0.3 s of flight, so `crate` must not be used from here on;
    // only the handle may be asked.
    EXPECT_FALSE(object);
    EXPECT_EQ(broken, 1);
    ASSERT_NE(engine.Find("Wood Debris"), nullptr) << "it breaks into its debris";
    StepSeconds(2.1f);
    EXPECT_EQ(engine.Find("Wood Debris"), nullptr) << "the debris falls through and goes";
}

TEST_F(MyObjectTest, AThrownObjectHitsOneEnemyEvenWhenTwoStandAtItsTarget) {
    Build({{"Enemy", {-0.35f, 0, 0}}, {"Enemy", {0.35f, 0, 0}}});
    MyObject& crate = Place("Crate", {0, 1.2f, -6});
    ThrowAt(crate, {0, 1.2f, 0});
    StepSeconds(0.5f);
    // Unequal flags mean exactly one of the two was killed; the test does not care which.
    EXPECT_NE(enemies[0]->killed, enemies[1]->killed);
}

TEST_F(MyObjectTest, AThrowAtAnArmouredEnemyStripsItsOuterLayer) {
    Build({{"EnemyArmored", {0, 0, 0}}});
    Enemy& armoured = *enemies[0];
    MyObject& crate = Place("Kettlebell", {0, 1.5f, -4});
    // The marker hangs on the hips, so the hit is meant for the part whose armour is checked
    // below.
    GameObject& hips = Part(armoured, "hips").gameObject();
    ThrowAt(crate, hips.transform().position(), &hips);
    StepSeconds(0.5f);
    EXPECT_FALSE(armoured.killed);
    EXPECT_EQ(Part(armoured, "hips").armor, nullptr) << "the chest plate came off";
}

TEST_F(MyObjectTest, ABarrelBlowsUpOnceKillingEnemiesInItsRadiusAndScatteringItsDebris) {
    // The barrel's radius is 4.
    Build({{"Enemy", {2, 0, 0}}, {"Enemy", {-3.5f, 0, 0}}, {"Enemy", {5.5f, 0, 0}}});
    MyObject& barrel = Place("Barrel", {0, 0.45f, 0});
    int broken = 0;
    barrel.onDestroyed.Subscribe([&](MyObject&) { ++broken; });
    // Three ways to set it off within one frame must still give one onDestroyed call. The enemies
    // stand 2, 3.5 and 5.5 units away along the ground, so a radius of 4 takes in the first two
    // and leaves the third.
    barrel.ManualExplosion(true);
    barrel.ManualExplosion(true);
    barrel.DestroyMe();
    engine.Step();
    EXPECT_EQ(broken, 1);
    EXPECT_TRUE(enemies[0]->killed);
    EXPECT_TRUE(enemies[1]->killed);
    EXPECT_FALSE(enemies[2]->killed) << "5.5 units away";
    EXPECT_NE(engine.Find("Explosion"), nullptr) << "the blast shows";
    GameObject* debris = engine.Find("Metal Debris");
    ASSERT_NE(debris, nullptr);
    StepSeconds(0.1f);
    for (const engine::Rigidbody* piece : debris->GetComponentsInChildren<engine::Rigidbody>()) {
        const glm::vec3 away = piece->transform().position() - glm::vec3(0, 0.45f, 0);
        // A positive dot product means the piece moves away from the barrel's centre: an offset of
        // (1, 0, 0) with a velocity of (2, 1, 0) gives 2, while a piece flying inwards would give
        // a negative number.
        EXPECT_GT(glm::dot(piece->velocity, away), 0.0f) << piece->gameObject().name();
    }
    StepSeconds(1.0f);
    EXPECT_EQ(engine.Find("Explosion"), nullptr) << "the blast is gone after a second";
}

TEST_F(MyObjectTest, AThrowBeyondItsReachEndsAsAFallAndLeavesPlainPhysics) {
    Build({});
    MyObject& crate = Place("Crate", {0, 1.5f, -8});
    const Handle<GameObject> object = &crate.gameObject();
    // Two handles, because the MyObject component is to go while the object that carried it stays.
    const Handle<MyObject> component = &crate;
    int broken = 0;
    crate.onDestroyed.Subscribe([&](MyObject&) { ++broken; });
    ThrowAt(crate, {0, 1.5f, 20});  // 28 units: more than 0.8 s of flight
    StepSeconds(0.75f);
    EXPECT_TRUE(component);
    // 0.75 s is just short of the 0.8 s limit and 0.85 s just past it, while the full 28 units at
    // 20 units a second would take 1.4 s.
    StepSeconds(0.1f);
    ASSERT_TRUE(object);
    EXPECT_FALSE(component) << "it stays in the level as a plain body";
    EXPECT_EQ(broken, 0);
    // ThrowAt switched both flags on, so finding them off shows that the end of the flight gave
    // the body back to gravity and solid contact.
    EXPECT_FALSE(object->GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_FALSE(object->GetComponent<engine::Collider>()->isTrigger);
    const float before = object->transform().position().y;
    StepSeconds(0.3f);
    EXPECT_LT(object->transform().position().y, before) << "it falls";
}

TEST_F(MyObjectTest, OutsideTheBonusLevelObjectsWeighNineOnTheGrabbableLayer) {
    Build({});
    for (const char* name : {"Crate", "Barrel", "Kettlebell", "GlassBox"}) {
        MyObject& object = Place(name, {0, 1, 0});
        EXPECT_EQ(object.gameObject().layer(), 8) << name;
        EXPECT_EQ(object._rb->mass, 9.0f) << name;
        EXPECT_EQ(object.explosive(), std::string(name) == "Barrel") << name;
    }
}

}  // namespace
