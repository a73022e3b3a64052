/*
 * Exercises three enemy variants through a scene built from templates: a shielded enemy paired
 * with a generator, an enemy swapped for a fresh one, and a ragdoll body's joint. Build fills the
 * fixture's enemies in the order listed, and the two shield tests call Start before stepping time.
 * The shield tests then web bodies and step past or short of the two-second re-arm, so their
 * outcome depends on the running sum of the steps.
 */
#include <gtest/gtest.h>

#include "enemies/Enemy.h"
#include "enemies/EnemyFixture.h"
#include "enemies/RagDoll.h"
#include "people/People.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Rigidbody.h"

namespace {

using enemies_test::EnemyFixture;
using game::Enemy;

// A shielded enemy beside a shield generator, and enemies replaced by fresh ones.
class EnemyVariantsTest : public EnemyFixture {};

TEST_F(EnemyVariantsTest, ABrokenShieldReturnsTwoSecondsLaterWhileTheGeneratorLives) {
    Build({{"EnemyShield", {0, 0, 0}}, {"EnemyShieldGenerator", {3, 0, 0}}});
    Enemy& shielded = *enemies[0];
    Enemy& generator = *enemies[1];
    ASSERT_EQ(generator.enemies.size(), 2u) << "its group, itself included, taken at set-up";
    Start();
    StepSeconds(0.1f);  // the hero starts its first stop's group again on its first frame
    ASSERT_TRUE(shielded.shield->activeSelf());
    Web(shielded, "head");
    EXPECT_FALSE(shielded.shield->activeSelf());
    StepSeconds(1.9f);
    EXPECT_FALSE(shielded.shield->activeSelf());
    // 1.9 s and 0.2 s add up to 2.1 s since the break, so the two checks bracket the two-second
    // mark.
    StepSeconds(0.2f);
    EXPECT_TRUE(shielded.shield->activeSelf()) << "re-armed 2 s after it broke";
    EXPECT_FALSE(shielded.killed);

    Web(generator, "head");
    ASSERT_TRUE(generator.killed);
    // The shield is up again here, so this web only breaks it; the later one finds it down and
    // kills.
    Web(shielded, "head");
    StepSeconds(3.0f);
    EXPECT_FALSE(shielded.shield->activeSelf()) << "no generator, no re-arm";
    Web(shielded, "head");
    EXPECT_TRUE(shielded.killed);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(EnemyVariantsTest, AReArmUnderWayWhenTheGeneratorDiesStillComesThenNoMore) {
    Build({{"EnemyShield", {0, 0, 0}}, {"EnemyShieldGenerator", {3, 0, 0}}});
    Start();
    StepSeconds(0.1f);
    Web(*enemies[0], "head");
    StepSeconds(0.5f);
    enemies[1]->KillMe();
    // 0.5 s and 1.6 s make 2.1 s since the break, just past the re-arm.
    StepSeconds(1.6f);
    EXPECT_TRUE(enemies[0]->shield->activeSelf()) << "the pending re-arm is the enemy's own";
    Web(*enemies[0], "head");
    StepSeconds(3.0f);
    EXPECT_FALSE(enemies[0]->shield->activeSelf());
}

TEST_F(EnemyVariantsTest, AReplacedEnemyHandsItsPlaceHostageAndRunToAFreshOne) {
    Build({{"Enemy", {0, 0, 0}}, {"EnemyGunman", {3, 0, 0}}});
    Enemy& replaced = *enemies[0];
    replaced.EnemyReplace = Template("EnemyMelee");
    game::People& hostage = Create("Hostage").AddComponent<game::People>();
    replaced.hostage = &hostage;
    replaced.run = false;
    // A handle turns false once its object is destroyed, whereas the reference must not be used
    // after the step.
    const engine::Handle<engine::GameObject> old = &replaced.gameObject();
    // Counted with the replaced enemy still in, so an equal count afterwards means one left and
    // one joined, with the newcomer as last child.
    const int members = groupObject->childCount();
    replaced.ReplaceEnemy();
    engine.Step();
    EXPECT_FALSE(old) << "the replaced enemy is gone";
    ASSERT_EQ(groupObject->childCount(), members) << "the group is never seen empty";
    Enemy* successor = groupObject->child(members - 1)->GetComponent<Enemy>();
    ASSERT_NE(successor, nullptr);
    EXPECT_TRUE(successor->meleeWeapons);
    EXPECT_EQ(successor->hostage.Get(), &hostage);
    EXPECT_FALSE(successor->run);
    EXPECT_EQ(successor->timeToHit, 1.0f) << "built after start-up, it sets itself up at once";
    EXPECT_FALSE(group->_oneTime);
}

TEST_F(EnemyVariantsTest, ARagdollBodysJointWeighsAHundredTimesTheBody) {
    Build({{"Enemy", {0, 0, 0}}});
    engine::Rigidbody& head = *enemies[0]->ragDoll[1];
    // 0.8 times 100 gives the 80 expected of both scales.
    head.mass = 0.8f;
    head.gameObject().AddComponent<game::RagDoll>();
    engine.Step();
    const auto& joint = *head.GetComponent<engine::CharacterJoint>();
    EXPECT_FLOAT_EQ(joint.massScale, 80.0f);
    EXPECT_FLOAT_EQ(joint.connectedMassScale, 80.0f);
}

}  // namespace
