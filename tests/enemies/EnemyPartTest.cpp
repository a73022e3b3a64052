/*
 * Checks how an enemy's protection answers a web, a dropped object or an explosion, and how a
 * hooked dead enemy comes to rest. The tests build a small group from templates, take its members
 * from `enemies` and strike them through `Web`, through a part's `GitHitWithBox` or by a call on
 * the enemy itself. Most strike twice: the first blow uses up the protection, the second shows how
 * the enemy reacts without it. None of them calls `Start`, so the group is never set running.
 */
#include <gtest/gtest.h>

#include "enemies/Armor.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyFixture.h"
#include "enemies/IronArm.h"
#include "platform/animation/IkChain.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"

namespace {

using game::Enemy;

class EnemyPartTest : public enemies_test::EnemyFixture {
  protected:
    // Past the parts' one-second hand-over of the arms.
    void SettleParts() { StepSeconds(1.1f); }
};

// The arm is looked up in the hips' list while the web lands on the leg, so losing the arm must
// also clear it from a part that was not hit.
TEST_F(EnemyPartTest, IronArmComesOffAtTheFirstWebAndTheNextWebSticks) {
    Build({{"EnemyIronArm", {0, 0, 0}}});
    Enemy& enemy = *enemies[0];
    SettleParts();
    // Held by handle because the object outlives its place in the hierarchy: once torn off, the
    // path would no longer find it.
    engine::Handle<engine::GameObject> arm = enemy.gameObject().Find("GFX/Iron Arm");
    ASSERT_TRUE(arm);
    ASSERT_EQ(Part(enemy, "hips").arms.size(), 1u);

    EXPECT_TRUE(Web(enemy, "leg")) << "the arm took the web";
    EXPECT_FALSE(enemy.stuck);
    EXPECT_FALSE(enemy.legWeb->activeSelf());
    ASSERT_TRUE(arm);
    EXPECT_EQ(arm->parent(), nullptr) << "torn off the enemy";
    EXPECT_TRUE(Part(enemy, "hips").arms.empty());
    const float before = arm->transform().position().y;
    StepSeconds(0.5f);
    EXPECT_EQ(arm->GetComponent<game::IronArm>(), nullptr);
    EXPECT_EQ(arm->GetComponent<engine::IkChain>(), nullptr) << "no longer bent by its solver";
    EXPECT_LT(arm->transform().position().y, before) << "the bones fall";

    EXPECT_FALSE(Web(enemy, "leg"));
    EXPECT_TRUE(enemy.stuck);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(EnemyPartTest, WebOnAnArmouredPartKnocksThePieceOffAndTheNextWebSticks) {
    Build({{"EnemyArmored", {0, 0, 0}}});
    Enemy& enemy = *enemies[0];
    // Two handles follow two lifetimes: `guard` is the armour component, which goes first, and
    // `piece` is the object that carried it, which flies on for a while.
    engine::Handle<game::Armor> guard = Part(enemy, "leg").armor;
    ASSERT_TRUE(guard);
    engine::Handle<engine::GameObject> piece = &guard->gameObject();
    const glm::vec3 start = piece->transform().position();

    EXPECT_TRUE(Web(enemy, "leg"));
    EXPECT_FALSE(enemy.stuck);
    EXPECT_FALSE(enemy.legWeb->activeSelf()) << "the enemy is not marked";
    StepSeconds(0.3f);
    ASSERT_TRUE(piece);
    EXPECT_FALSE(guard) << "the piece is no longer armour";
    const glm::vec3 moved = piece->transform().position() - start;
    // The leg piece sits on the negative x side of an enemy at x 0, so flying outwards means x
    // falls.
    EXPECT_LT(moved.x, -0.2f) << "it flies away from the enemy's centre";
    EXPECT_LT(piece->transform().localScale().x, 1.0f) << "and shrinks";

    EXPECT_FALSE(Web(enemy, "leg"));
    EXPECT_TRUE(enemy.stuck);
    StepSeconds(5.0f);
    EXPECT_FALSE(piece) << "gone after 5 s";
}

TEST_F(EnemyPartTest, DroppedObjectRemovesTheElectricArmourWholeThenKills) {
    Build({{"EnemyElectric", {0, 0, 0}}});
    Enemy& enemy = *enemies[0];
    ASSERT_EQ(enemy.electroArmor.size(), 2u);
    // The hit lands on the hips only, yet the visor on the head must go as well as the cage.
    Part(enemy, "hips").GitHitWithBox();
    EXPECT_FALSE(enemy.killed);
    EXPECT_TRUE(enemy.electroArmor.empty());
    StepSeconds(0.1f);
    EXPECT_EQ(enemy.gameObject().Find("GFX/hips/Cage"), nullptr);
    EXPECT_EQ(enemy.gameObject().Find("GFX/head/Visor"), nullptr);
    Part(enemy, "hips").GitHitWithBox();
    EXPECT_TRUE(enemy.killed) << "the pieces that came off are no protection";
}

TEST_F(EnemyPartTest, DroppedObjectTearsOffEveryArmAndTheEnemyLives) {
    Build({{"EnemyIronArm", {0, 0, 0}}});
    Enemy& enemy = *enemies[0];
    SettleParts();
    Part(enemy, "head").GitHitWithBox();
    EXPECT_FALSE(enemy.killed);
    EXPECT_EQ(enemy.gameObject().Find("GFX/Iron Arm"), nullptr);
    Part(enemy, "head").GitHitWithBox();
    EXPECT_TRUE(enemy.killed);
}

TEST_F(EnemyPartTest, ExplosionIsHandledOnceAndAnArmouredEnemySurvivesIt) {
    Build({{"Enemy", {-3, 0, 0}}, {"EnemyArmored", {3, 0, 0}}});
    Enemy& plain = *enemies[0];
    Enemy& armoured = *enemies[1];
    armoured.Explosion(true);
    EXPECT_FALSE(armoured.killed);
    for (const char* part : {"head", "hips", "leg"})
        EXPECT_FALSE(Part(armoured, part).armor) << part;
    // No armour is left on the three parts by now, so only the rule that an explosion is handled
    // once can keep this enemy alive.
    armoured.Explosion(true);
    EXPECT_FALSE(armoured.killed) << "a second explosion is not handled";
    plain.Explosion(false);
    EXPECT_TRUE(plain.killed);
}

TEST_F(EnemyPartTest, HookedDeadEnemyIsLetFallNearItsHookPointAndWeldedThereAtRest) {
    Build({{"Enemy", {0, 0, 0}}});
    Enemy& enemy = *enemies[0];
    engine::Rigidbody& hips = *enemy.ragDoll[0];
    // A hook point 1 unit above the hips, holding them by a spring pair as a hook rope does.
    engine::GameObject& hook = Create("Hook");
    hook.transform().SetPosition(hips.transform().position() + glm::vec3(0.0f, 0.2f, 0.0f));
    engine::Rigidbody& anchor = hook.AddComponent<engine::Rigidbody>();
    // Kinematic, so the falling body cannot drag the hook point down and the springs have
    // something fixed to pull against.
    anchor.isKinematic = true;
    hook.AddComponent<engine::SpringJoint>().connectedBody = &hips;
    hips.gameObject().AddComponent<engine::SpringJoint>().connectedBody = &anchor;
    // The struck body and its hook point are set before `KillMe`, so that the death is that of a
    // hooked enemy.
    enemy.partGetHit = &hips;
    enemy.pointToAddWeb = &hook;
    enemy.KillMe();
    engine.Step();
    EXPECT_TRUE(enemy.activateGravity);
    EXPECT_EQ(hips.GetComponent<game::EnemyPart>(), nullptr) << "no longer a target";
    EXPECT_TRUE(enemy._oneWeb);
    // The weld comes only once the body has settled: after 2 s both ends must carry a fixed joint,
    // and the hook's spring must be gone.
    StepSeconds(2.0f);
    EXPECT_TRUE(enemy.isFreezed);
    EXPECT_NE(hips.GetComponent<engine::FixedJoint>(), nullptr);
    EXPECT_NE(hook.GetComponent<engine::FixedJoint>(), nullptr);
    EXPECT_EQ(hook.GetComponent<engine::SpringJoint>(), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
