/*
 * Covers hostages: how each is bound to an enemy, what frees it and what kills it. A hostage
 * claims its enemy in its first frame, so enemies are built first and hostages are added one at a
 * time. From then on the guard's death frees it, while a dangerous object or a kill passed on by
 * its GirlPoint kills it and loses the level. The tests read this from the enemies' `hostage`
 * handles, the hostage's own flags, sign and emoji, and the game manager's `lose`.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "enemies/EnemyFixture.h"
#include "people/GirlPoint.h"
#include "people/People.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "props/MyObject.h"
#include "services/PhysicsLayers.h"
#include "support/CaseName.h"

namespace {

using enemies_test::EnemyFixture;
using game::Enemy;
using game::People;

// Enemies standing in a row, and hostages placed beside them after them.
class PeopleTest : public EnemyFixture {
  protected:
    People& AddHostage(glm::vec3 at) {
        engine::GameObject* made =
            scenes.Instantiate(Template("Hostage"), at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_NE(made, nullptr);
        // Lets this hostage claim its enemy before the next one is placed, which makes the order
        // of creation the order of choice.
        engine.Step();
        return *made->GetComponent<People>();
    }
    // An object thrown through the hostage's chest, dangerous (`active`) or not.
    void ThrowAt(const People& hostage, bool active) {
        engine::GameObject& box = Create("Thrown Box");
        // Starts 2 units before the hostage at chest height and travels 4 units in 30 frames, so
        // it is level with the chest at frame 15. Each frame moves it about 0.13 units, less than
        // the sphere's 0.4 diameter, so it cannot skip past.
        const glm::vec3 from = hostage.transform().position() + glm::vec3(0.0f, 1.0f, -2.0f);
        box.transform().SetPosition(from);
        auto& collider = box.AddComponent<engine::SphereCollider>();
        collider.radius = 0.2f;
        // A kinematic trigger is moved by its position alone and pushes nothing, so only the
        // hostage's reaction to the touch is tested.
        collider.isTrigger = true;
        box.AddComponent<engine::Rigidbody>().isKinematic = true;
        box.AddComponent<game::MyObject>().active = active;
        for (int frame = 1; frame <= 30; ++frame) {
            box.transform().SetPosition(from + glm::vec3(0.0f, 0.0f, 4.0f * frame / 30.0f));
            engine.Step();
        }
        engine.Destroy(box);
        // The box is gone after this frame, so a second throw meets no leftover of the first.
        engine.Step();
    }
    bool GameLost() const { return game::GameManager::Instance->lose; }
};

struct BindCase {
    std::string name;
    std::vector<float> hostagesAt;  // x of each hostage, created in this order
    std::vector<int> boundTo;       // index of the enemy each binds to, -1 for none
};

class HostageBindingTest : public PeopleTest, public ::testing::WithParamInterface<BindCase> {};

TEST_P(HostageBindingTest, EachHostageTakesTheNearestEnemyWithoutOne) {
    const BindCase& bind = GetParam();
    Build({{"Enemy", {0, 0, 0}}, {"Enemy", {3, 0, 0}}, {"Enemy", {-5, 0, 0}}});
    std::vector<People*> hostages;
    for (float x : bind.hostagesAt)
        hostages.push_back(&AddHostage({x, 0.0f, 1.0f}));
    // Checks every pair of hostage and enemy, so a hostage held by two enemies fails as well as
    // one held by the wrong enemy. An expected -1 matches no index, so no enemy may hold that
    // hostage.
    for (size_t i = 0; i < hostages.size(); ++i) {
        const int expected = bind.boundTo[i];
        for (size_t e = 0; e < enemies.size(); ++e) {
            const bool holds = enemies[e]->hostage.Get() == hostages[i];
            EXPECT_EQ(holds, static_cast<int>(e) == expected) << "hostage " << i << ", enemy " << e;
        }
    }
    const bool oneLeftOver = std::count(bind.boundTo.begin(), bind.boundTo.end(), -1) > 0;
    EXPECT_EQ(Logged("finds no enemy without a hostage"), oneLeftOver);
}

// The enemies stand at x = 0, 3 and -5. With the one at 0 taken, a hostage at 1.2 is 1.8 from 3
// and 6.2 from -5 along x, so it gets index 1. At 1.5 the enemies at 0 and 3 are equally near and
// the earlier one wins. The fourth hostage finds all three taken.
INSTANTIATE_TEST_SUITE_P(
    Hostages, HostageBindingTest,
    ::testing::Values(BindCase{"SecondBesideTheSameEnemyTakesTheNextNearest", {1.0f, 1.2f}, {0, 1}},
                      BindCase{"HalfwayTheFirstFoundKeepsIt", {1.5f}, {0}},
                      BindCase{"MoreHostagesThanEnemies", {0.5f, 0.6f, 0.7f, 0.8f}, {0, 1, 2, -1}}),
    testing_support::CaseName{});

TEST_F(PeopleTest, TheGuardsDeathFreesItsHostage) {
    Build({{"Enemy", {0, 0, 0}}});
    People& hostage = AddHostage({1.2f, 0.0f, 1.0f});
    EXPECT_FALSE(hostage.emoji->activeSelf());
    EXPECT_TRUE(hostage.help->activeSelf());
    enemies[0]->KillMe();
    EXPECT_TRUE(hostage._free);
    EXPECT_TRUE(hostage.emoji->activeSelf());
    EXPECT_FALSE(hostage.help->activeSelf());
    ASSERT_TRUE(hostage._anim);
    EXPECT_TRUE(hostage._anim->GetBool("Free"));
    // The "Free" parameter is set at once, but the animator needs some frames to pass into the
    // state it leads to.
    StepSeconds(0.5f);
    EXPECT_EQ(hostage._anim->GetCurrentAnimatorStateInfo(0).name(), "Happy");
}

TEST_F(PeopleTest, SignAndEmojiFaceTheCamera) {
    Build({{"Enemy", {0, 0, 0}}});
    engine::GameObject& camera = Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0.0f, 3.0f, -10.0f});
    camera.transform().LookAt({0.0f, 1.0f, 0.0f});
    camera.AddComponent<engine::Camera>();
    People& hostage = AddHostage({1.2f, 0.0f, 1.0f});
    hostage.Free();
    // Free has hidden the sign, so it is shown again to have both checked in the same frame.
    hostage.help->SetActive(true);
    engine.Step();
    // Both must face against the camera's view direction, not towards its position. From the
    // hostage at x = 1.2 those differ by about 6 degrees, while a dot product above 0.999 allows
    // about 2.6.
    const glm::vec3 towardsCamera = -camera.transform().forward();
    // The board's face is its up axis; the emoji's its forward one.
    EXPECT_GT(glm::dot(hostage.help->transform().up(), towardsCamera), 0.999f);
    EXPECT_GT(glm::dot(hostage.emoji->transform().forward(), towardsCamera), 0.999f);
}

TEST_F(PeopleTest, ItsPointIsATargetThatPassesAKillOn) {
    Build({{"Enemy", {0, 0, 0}}});
    People& hostage = AddHostage({1.2f, 0.0f, 1.0f});
    game::GirlPoint* point = hostage.gameObject().GetComponentInChildren<game::GirlPoint>();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->gameObject().layer(), game::layers::kCivilian);
    EXPECT_TRUE(point->gameObject().CompareTag("Girl"));
    // The kill enters at the point but must arrive at the hostage, which marks itself dead and
    // loses the level.
    point->Kill();
    EXPECT_TRUE(hostage._kill);
    EXPECT_TRUE(GameLost());
}

// The first two flags set the scene; `levelLost` is the expected outcome and also stands for the
// hostage's death, as the two go together here.
struct StrikeCase {
    std::string name;
    bool guardDeadFirst;
    bool objectActive;
    bool levelLost;
};

class HostageStrikeTest : public PeopleTest, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(HostageStrikeTest, OnlyADangerousObjectKillsAHeldHostage) {
    const StrikeCase& strike = GetParam();
    Build({{"Enemy", {0, 0, 0}}});
    People& hostage = AddHostage({1.2f, 0.0f, 1.0f});
    // Has to come before the throw: the guard's death frees the hostage, and a free one is not
    // harmed even by a dangerous object.
    if (strike.guardDeadFirst) enemies[0]->KillMe();
    ThrowAt(hostage, strike.objectActive);
    EXPECT_EQ(GameLost(), strike.levelLost);
    EXPECT_EQ(hostage._kill, strike.levelLost);
    // What follows describes a dead body and does not apply to a hostage that survived.
    if (!strike.levelLost) return;
    EXPECT_FALSE(hostage.help->activeSelf());
    EXPECT_FALSE(hostage._anim) << "a dead hostage has no controller";
    // In death each body is handed to the physics: no longer kinematic, so it falls, and no longer
    // a trigger, so it collides.
    for (const auto& body : hostage.ragdoll) {
        ASSERT_TRUE(body);
        EXPECT_FALSE(body->isKinematic);
        EXPECT_FALSE(body->GetComponent<engine::Collider>()->isTrigger);
    }
    EXPECT_EQ(hostage.mesh->material()->color(), (engine::Color{0.0f, 0.0f, 0.0f, 0.0f}));
    // Revived, the hero may strike the body again: the level is not lost a second time.
    game::GameManager::Instance->lose = false;
    ThrowAt(hostage, true);
    // The second throw is as dangerous as the first, so only the hostage's being dead already
    // keeps the level from being lost again.
    EXPECT_FALSE(GameLost());
}

INSTANTIATE_TEST_SUITE_P(
    Hostages, HostageStrikeTest,
    ::testing::Values(StrikeCase{"ThrownWhileHeldLosesTheLevel", false, true, true},
                      StrikeCase{"NotYetDangerousDoesNothing", false, false, false},
                      StrikeCase{"AfterTheGuardDiedDoesNothing", true, true, false}),
    testing_support::CaseName{});

}  // namespace
