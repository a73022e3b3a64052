#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/Enemy.h"
#include "hero/Player.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/SceneManager.h"
#include "props/MyObject.h"
#include "support/PlayedWorld.h"
#include "webs/HookRope.h"

namespace {

using engine::GameObject;
using engine::Handle;
using game::Enemy;
using game::HookRope;
using game::Player;

// World 1's first ordinary level: three enemies at the first stop, 8.5 units ahead. The first
// shot hooks the enemy on the left; the second ties it to something else.
class TieTest : public testing_support::PlayedWorldFixture {
  protected:
    Player& StartLevel() {
        Player& player = Open("World1V1", {"Level=1"}, {"FTUE=0"});
        group = player.enemies.at(0)->GetComponentsInChildren<Enemy>();
        return player;
    }
    glm::vec3 HeadOf(const Enemy& enemy) {
        return enemy.gameObject().Find("GFX/head")->transform().position();
    }
    // The first shot at the left enemy's hips (a head web would kill it at once), until its
    // rope holds it.
    HookRope& HookLeftEnemy(Player& player) {
        TapAt(group.at(0)->gameObject().Find("GFX/hips")->transform().position());
        StepSeconds(0.4f);
        EXPECT_TRUE(player.isHolding);
        return *player._hookRope;
    }
    // The box is 0.4 thick along x, so its faces lie 0.2 either side of the given point; that is
    // why the tests tap at the centre plus 0.2. One engine step runs before the return, so the
    // wall has been through a step before a tap is aimed at it.
    GameObject& Wall(const glm::vec3& at, int layer = 0) {
        GameObject& wall = scene().CreateObject("Wall");
        wall.transform().SetPosition(at);
        wall.SetLayer(layer);
        wall.AddComponent<engine::BoxCollider>().size = {0.4f, 3.0f, 3.0f};
        engine.Step();
        return wall;
    }

    std::vector<Enemy*> group;
};

TEST_F(TieTest, TwoEnemiesTiedTogetherBothGoDown) {
    Player& player = StartLevel();
    const Handle<HookRope> rope = &HookLeftEnemy(player);
    Enemy& left = *group[0];
    // Elements 0 and 2 are the tied pair, so element 1 shows whether the tie spills over to a
    // bystander.
    Enemy& right = *group[2];
    TapAt(HeadOf(right));
    EXPECT_FALSE(player._hookRope) << "the rope belongs to the tie now";
    StepSeconds(1.0f);
    EXPECT_TRUE(left.killed);
    EXPECT_TRUE(right.killed);
    ASSERT_TRUE(rope) << "the tie stays in the level";
    EXPECT_EQ(left.hookRope.Get(), rope.Get());
    EXPECT_EQ(right.hookRope.Get(), rope.Get());
    EXPECT_FALSE(group[1]->killed) << "the one between them is left alone";
}

TEST_F(TieTest, AnEnemyTiedToAWallIsPulledToIt) {
    Player& player = StartLevel();
    Enemy& left = *group[0];
    const glm::vec3 start = left.transform().position();
    // With the centre 3.5 to the left, the near face stands at start.x - 3.3, which leaves room
    // for the one unit of travel that the last check asks for.
    GameObject& wall = Wall(start + glm::vec3(-3.5f, 1.5f, 0));
    const Handle<HookRope> rope = &HookLeftEnemy(player);
    TapAt(wall.transform().position() + glm::vec3(0.2f, 0, 0));
    StepSeconds(1.5f);
    EXPECT_TRUE(left.killed);
    ASSERT_TRUE(rope);
    EXPECT_EQ(left.hookRope.Get(), rope.Get());
    const glm::vec3 hips = left.gameObject().Find("GFX/hips")->transform().position();
    EXPECT_LT(hips.x, start.x - 1.0f) << "pulled towards the wall";
}

TEST_F(TieTest, ATieWhoseSecondEndLandsOnTheSkyIsUndone) {
    Player& player = StartLevel();
    // The bit is added to the mask, not assigned, so layers that are already ignored stay ignored.
    player.ignore.value |= engine::LayerMask::Of(17).value;  // levels leave the sky out
    GameObject& sky = Wall({-3, 3, 9}, 17);
    const Handle<HookRope> rope = &HookLeftEnemy(player);
    TapAt(sky.transform().position() + glm::vec3(0.2f, 0, 0));
    StepSeconds(1.0f);
    EXPECT_FALSE(rope);
    EXPECT_FALSE(player.isHolding);
}

// Tied to itself, a rope comes undone; a shot fired meanwhile (at a bomb on its way, say) keeps
// its own rope.
TEST_F(TieTest, ATieOfAnEnemyToItselfIsUndoneAndLeavesTheNextShotAlone) {
    Player& player = StartLevel();
    const glm::vec3 hips = group.at(0)->gameObject().Find("GFX/hips")->transform().position();
    const Handle<HookRope> tie = &HookLeftEnemy(player);
    TapAt(hips);
    ASSERT_FALSE(player._hookRope) << "the rope belongs to the tie now";
    GameObject& wall = Wall({2.5f, 4.5f, 8});
    StepSeconds(0.2f);  // a person's next tap, while the tie's second end is still flying
    TapAt(wall.transform().position() + glm::vec3(-0.2f, 0, 0));
    ASSERT_TRUE(player._hookRope);
    const Handle<HookRope> next = player._hookRope;
    StepSeconds(1.0f);
    EXPECT_FALSE(tie) << "a tie to the same body is undone";
    ASSERT_TRUE(next) << "the shot fired since keeps its rope";
    EXPECT_EQ(player._hookRope.Get(), next.Get());
    EXPECT_EQ(next->HittedObject_FirstShoot.Get(), &wall);
}

TEST_F(TieTest, AnObjectTiedToAnEnemyIsFlungAtIt) {
    Player& player = StartLevel();
    engine::SceneManager& scenes = *engine.GetSystem<engine::SceneManager>();
    std::string error;
    GameObject* crate =
        scenes.Instantiate(engine::TemplateRef("Crate", scenes.content().Template("Crate", error)),
                           glm::vec3(-3.0f, 0.22f, 8.0f), glm::quat(1, 0, 0, 0));
    ASSERT_NE(crate, nullptr) << error;
    // The impact is expected to destroy the crate, after which the raw pointer must not be read.
    // The tap position is therefore taken while the crate still exists, and the final check goes
    // through the handle.
    const Handle<GameObject> object = crate;
    engine.Step();
    HookLeftEnemy(player);
    TapAt(crate->transform().position());
    StepSeconds(1.5f);
    EXPECT_FALSE(object) << "it flew along the tie and broke";
    EXPECT_TRUE(group[0]->killed);
}

}  // namespace
