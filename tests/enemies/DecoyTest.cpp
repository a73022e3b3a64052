/*
 * Hits an enemy built from "EnemyDecoy" and follows what the hit sets off: smoke at once, then,
 * after a wait, the original's death and its replacement by copies in the same group. Each test
 * gets its enemy from Original(), webs it, steps the engine past the wait and reads the group
 * again through Members(). That re-reading is needed because the fixture's enemies list is filled
 * in Build and does not hold the copies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "enemies/Enemy.h"
#include "enemies/EnemyFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "support/GlmExpect.h"

namespace {

using enemies_test::EnemyFixture;
using game::Enemy;
using testing_support::ExpectNear;

// A decoy enemy standing alone in its group, facing the hero.
class DecoyTest : public EnemyFixture {
  protected:
    Enemy& Original() {
        Build({{"EnemyDecoy", {0, 0, 0}}});
        return *enemies[0];
    }
    // The live enemies of the group, in child order.
    std::vector<Enemy*> Members() const {
        std::vector<Enemy*> members;
        // A child without an Enemy is left out, so the size of the answer counts enemies, which
        // childCount() does not promise.
        for (const auto& child : groupObject->children()) {
            if (Enemy* enemy = child->GetComponent<Enemy>()) members.push_back(enemy);
        }
        return members;
    }
    static bool Visible(const Enemy& enemy) { return enemy.mesh && enemy.mesh->enabled(); }
};

TEST_F(DecoyTest, FirstHitVanishesInSmokeAndSplitsIntoTwoCopiesThatEachDieAtOneHit) {
    Enemy& original = Original();
    Start();
    const engine::Handle<engine::GameObject> originalObject = &original.gameObject();
    EXPECT_FALSE(Web(original, "hips"));
    EXPECT_FALSE(Visible(original));
    EXPECT_FALSE(original.killed) << "a hit decoy-capable enemy is not stuck but split";
    EXPECT_FALSE(original.hipsWeb->activeSelf());
    EXPECT_NE(engine.Find("DecoySmoke"), nullptr);
    // 0.25 s is 15 frames; with the 10 the loop below allows, the split has to come by frame 25,
    // about 0.42 s after the hit.
    StepSeconds(0.25f);
    EXPECT_EQ(Members().size(), 1u);

    // Checked the frame they appear, beside and ahead of where the original stood then.
    for (int frame = 0; frame < 10 && !original.killed; ++frame)
        engine.Step();
    EXPECT_TRUE(original.killed);
    const glm::vec3 at = original.transform().position();
    const glm::vec3 right = original.transform().right(), ahead = original.transform().forward();
    EXPECT_FALSE(originalObject->activeSelf());
    const std::vector<Enemy*> copies = Members();
    ASSERT_EQ(copies.size(), 2u);
    ExpectNear(copies[0]->transform().position(), at + 0.5f * ahead + 0.5f * right, 1e-3f);
    ExpectNear(copies[1]->transform().position(), at + 0.5f * ahead - 0.5f * right, 1e-3f);
    engine.Step();
    for (Enemy* copy : copies) {
        EXPECT_TRUE(copy->clone);
        EXPECT_TRUE(Visible(*copy)) << "a copy shows itself on its next frame";
        EXPECT_TRUE(copy->enabled());
    }

    int kills = 1;
    for (Enemy* copy : copies) {
        // One leg web only holds a plain enemy for a time; a copy dies of it.
        Web(*copy, "leg");
        EXPECT_TRUE(copy->killed);
        EXPECT_FALSE(copy->gameObject().activeSelf());
        ++kills;
    }
    EXPECT_EQ(kills, 3);
    EXPECT_EQ(groupObject->childCount(), 0);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DecoyTest, CopiesKeepTheSetUpTheyWereCopiedWith) {
    Enemy& original = Original();
    const float setUpMass = original.ragDoll[0]->mass;
    Web(original, "head");
    StepSeconds(0.5f);
    const std::vector<Enemy*> copies = Members();
    ASSERT_EQ(copies.size(), 2u);
    for (Enemy* copy : copies) {
        ASSERT_FALSE(copy->ragDoll.empty());
        EXPECT_FLOAT_EQ(copy->ragDoll[0]->mass, setUpMass) << "set up once, not again";
        // A copy must point at its own bodies, below its own object; one still pointing at the
        // original's would move the wrong ragdoll.
        EXPECT_NE(copy->ragDoll[0].Get(), original.ragDoll[0].Get());
        EXPECT_TRUE(copy->ragDoll[0]->gameObject().IsChildOf(copy->gameObject()));
        EXPECT_FALSE(copy->headWeb->activeSelf());
    }
}

TEST_F(DecoyTest, ThreeClonesPutTheFirstAndThirdOnOnePoint) {
    Enemy& original = Original();
    original.clones = 3;
    Web(original, "hips");
    // Checked the frame they appear: standing on one point, the two push each other apart.
    for (int frame = 0; frame < 60 && Members().size() < 3; ++frame)
        engine.Step();
    const std::vector<Enemy*> copies = Members();
    ASSERT_EQ(copies.size(), 3u);
    ExpectNear(copies[0]->transform().position(), copies[2]->transform().position(), 1e-4f);
    // Side offsets of +0.5 and -0.5, as with two copies, put the first two 1.0 apart, so 0.9
    // leaves some slack.
    EXPECT_GT(glm::distance(copies[0]->transform().position(), copies[1]->transform().position()),
              0.9f);
}

TEST_F(DecoyTest, ASecondHitBeforeTheSplitOnlyMakesMoreSmoke) {
    Enemy& original = Original();
    Web(original, "hips");
    StepSeconds(0.1f);
    Web(original, "head");
    EXPECT_FALSE(original.killed);
    StepSeconds(0.5f);
    // The second hit, 6 frames after the first, must not start a split of its own, or there would
    // be more than two copies.
    EXPECT_EQ(Members().size(), 2u);
}

TEST_F(DecoyTest, AnEnemyKilledBeforeItsSplitLeavesNoCopiesAndItsGroupEmpties) {
    Enemy& original = Original();
    Start();
    Web(original, "hips");
    StepSeconds(0.1f);
    original.KillMe();  // a thrown object, a fall
    StepSeconds(0.5f);
    // The wait for the split is still running when KillMe lands, and its end must not bring copies
    // from a dead enemy.
    EXPECT_TRUE(Members().empty());
    EXPECT_EQ(groupObject->childCount(), 0);
    StepSeconds(3.0f);
    EXPECT_TRUE(group->_oneTime) << "the emptied group sends the hero on";
}

}  // namespace
