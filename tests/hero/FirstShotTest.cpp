/*
 * Checks which rope the hero's first tap at something in the level throws: a hook rope, a swinging
 * web rope, or the strand of a miss. The shot tests open World1V1, place a block if they need one,
 * set the hero's jump and win flags, tap at a world position and then read the hero's state. Some
 * go on stepping time to see the rope arrive or end. The level has to be open before anything is
 * placed or tapped, because the hero and the scene come from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "flow/GameManager.h"
#include "hero/Player.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "support/PlayedWorld.h"
#include "ui/UI.h"
#include "webs/HookRope.h"
#include "webs/NullRope.h"
#include "webs/WebRope.h"

namespace {

using engine::GameObject;
using game::Player;

// World 1 of the game's content: the player taps the play button, then taps at things placed in
// the air in front of the hero, where nothing of the level stands.
class FirstShotTest : public testing_support::PlayedWorldFixture {
  protected:
    Player& StartLevel() { return Open("World1V1"); }
    GameObject& Block(const std::string& name, const glm::vec3& position, int layer = 0,
                      const std::string& tag = "Untagged") {
        GameObject& object = scene().CreateObject(name);
        object.transform().SetPosition(position);
        object.SetLayer(layer);
        object.SetTag(tag);
        object.AddComponent<engine::BoxCollider>().size = glm::vec3(0.8f);
        engine.Step();  // into the physics world
        return object;
    }
};

TEST_F(FirstShotTest, ThePlayButtonStartsTheLevelAndSwitchesTheHud) {
    Player& player = StartLevel();
    const game::UI& ui = *game::UI::Instance;
    EXPECT_TRUE(game::GameManager::Instance->start);
    EXPECT_FALSE(ui.startPanel->activeSelf());
    EXPECT_TRUE(ui.gameplayPanel->activeSelf());
    EXPECT_FALSE(player._hookRope || player._nullRope) << "the button's tap fires no shot";
    // The message is evaluated just on failure, when the list holds at least one entry, so front()
    // is not reached on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

enum class Rope { Hook, Swing, Missed };

struct ShotCase {
    const char* name;
    // Where the block stands and where the tap goes. From the hero at (0, 1.6, 3.5), the near spot
    // (2.5, 3.5, 8) is about 5.5 away, inside the reach of 10; the far spot (4, 5, 16) is about
    // 13.6 away, outside it.
    glm::vec3 at;
    int layer;
    const char* tag;
    bool jumping;
    bool won;
    Rope rope;
};

class FirstShotChoiceTest : public FirstShotTest, public ::testing::WithParamInterface<ShotCase> {
  protected:
    // The case's target placed, the hero in the case's state, and a tap at the target.
    Player& Shoot() {
        const ShotCase& shot = GetParam();
        Player& player = StartLevel();
        Block("Target", shot.at, shot.layer, shot.tag);
        // The flags are set after Block, which runs a frame, so that frame passes with the hero in
        // its ordinary state and the tap is the first thing to follow the change.
        player.jump = shot.jumping;
        player.win = shot.won;
        TapAt(shot.at);
        return player;
    }
};

TEST_P(FirstShotChoiceTest, TheTargetAndTheHerosStateChooseTheRope) {
    const ShotCase& shot = GetParam();
    Player& player = Shoot();

    // Each line compares both ways, so a case also fails when a second kind of rope appears beside
    // the expected one. A miss needs shotMissed with neither a hook rope nor a web rope.
    EXPECT_EQ(static_cast<bool>(player._hookRope), shot.rope == Rope::Hook);
    EXPECT_EQ(static_cast<bool>(player._webRope), shot.rope == Rope::Swing);
    EXPECT_EQ(player.shotMissed, shot.rope == Rope::Missed);
    EXPECT_EQ(player._inCarne, shot.rope == Rope::Swing);
    if (shot.rope == Rope::Swing) {
        EXPECT_EQ(player._webRope->Target->parent()->name(), "Target") << "anchored on the target";
        // Both anchors give the same web rope; this flag tells the helicopter swing after a win
        // from the crane swing in mid-jump.
        EXPECT_EQ(player._winInTheGame, shot.won);
    }
}

// A rope still on its way when the hero is destroyed arrives, or stops, without calling it.
TEST_P(FirstShotChoiceTest, ARopeOutlivingTheHeroCallsNoOne) {
    engine.Destroy(Shoot().gameObject());
    StepSeconds(3.0f);  // past the arrival of every rope
    EXPECT_FALSE(Player::Instance);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The hero stands at (0, 1.6, 3.5); its reach (`maxDistance`) is 10.
INSTANTIATE_TEST_SUITE_P(
    Shots, FirstShotChoiceTest,
    ::testing::Values(
        ShotCase{"NearSceneryIsHooked", {2.5f, 3.5f, 8}, 0, "Untagged", false, false, Rope::Hook},
        ShotCase{"FarSceneryIsMissed", {4, 5, 16}, 0, "Untagged", false, false, Rope::Missed},
        ShotCase{"AFarEnemyIsMissed", {4, 5, 16}, 16, "Untagged", false, false, Rope::Missed},
        ShotCase{"ANearEnemyIsHooked", {2.5f, 3.5f, 8}, 16, "Untagged", false, false, Rope::Hook},
        ShotCase{"AnAnchorWhileStandingIsMissed",
                 {2.5f, 3.5f, 8},
                 0,
                 "Crane",
                 false,
                 false,
                 Rope::Missed},
        ShotCase{
            "AnAnchorWhileJumpingSwings", {2.5f, 3.5f, 8}, 0, "Crane", true, false, Rope::Swing},
        ShotCase{"TheHelicopterAfterAWinSwings",
                 {2.5f, 3.5f, 8},
                 0,
                 "Helicopter GFX",
                 false,
                 true,
                 Rope::Swing}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstShotTest, ATapAtTheEmptySkyThrowsAStrandThatEndsTheShot) {
    Player& player = StartLevel();
    TapAt({-3, 14, 40});
    EXPECT_TRUE(player.shotMissed);
    ASSERT_TRUE(player._nullRope);
    // The handle is taken while the hero still refers to the strand. The hero lets go of it within
    // 0.2 s, and from then on this is the test's one way to see when the object itself is
    // destroyed.
    const engine::Handle<GameObject> strand = &player._nullRope->gameObject();
    StepSeconds(0.2f);
    EXPECT_FALSE(player._nullRope) << "the strand reported its full length";
    EXPECT_FALSE(player._shoot);
    StepSeconds(10.0f);
    EXPECT_FALSE(strand);
}

// Mid-jump or on the walk to the helicopter, a tap that finds nothing but the sky's far walls
// misses too: it hooks nothing, and the tap after it is a first shot again.
struct SkyTapCase {
    const char* name;
    bool jumping;
    bool won;
};

class SkyTapTest : public FirstShotTest, public ::testing::WithParamInterface<SkyTapCase> {};

TEST_P(SkyTapTest, ThrowsTheMissedStrandAndLeavesTheNextTapFree) {
    Player& player = StartLevel();
    player.jump = GetParam().jumping;
    player.win = GetParam().won;
    TapAt({-3, 14, 40});
    EXPECT_TRUE(player.shotMissed);
    EXPECT_TRUE(player._nullRope);
    EXPECT_FALSE(player._hookRope) << "the sky is never hooked";
    // Gives the missed strand time to end; the test above sees the hero free again after 0.2 s.
    StepSeconds(0.3f);

    // The tag has to suit the hero's state: a crane is an anchor in mid-jump, the helicopter after
    // a win.
    const char* tag = GetParam().won ? "Helicopter GFX" : "Crane";
    GameObject& next = Block("Next", {2.5f, 3.5f, 8}, 0, tag);
    TapAt(next.transform().position());
    ASSERT_TRUE(player._webRope) << "one tap swings on the " << tag;
    EXPECT_EQ(player._webRope->Target->parent(), &next);
    EXPECT_FALSE(player._hookRope);
}

INSTANTIATE_TEST_SUITE_P(Moments, SkyTapTest,
                         ::testing::Values(SkyTapCase{"MidJump", true, false},
                                           SkyTapCase{"WalkingToTheHelicopter", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstShotTest, AHookedTargetIsReportedWhenTheRopeArrives) {
    Player& player = StartLevel();
    GameObject& block = Block("Crate", {2.5f, 3.5f, 8});
    TapAt(block.transform().position());
    ASSERT_TRUE(player._hookRope);
    const float travel = player._hookRope->RopeTravellDuration;  // as the template sets it
    // Looks at the hero on both sides of the arrival: 0.05 s before the travel time is up and,
    // after another 0.1 s, 0.05 s past it.
    StepSeconds(travel - 0.05f);
    EXPECT_FALSE(player.isHolding);
    StepSeconds(0.1f);
    EXPECT_TRUE(player.isHolding);
    EXPECT_TRUE(player._getEnemy);
    EXPECT_EQ(player._hookRope->HittedObject_FirstShoot.Get(), &block);
    EXPECT_NE(block.Find("freezdRigid"), nullptr) << "static scenery gets a frozen substitute";
}

TEST_F(FirstShotTest, TheHandsTakeTurns) {
    Player& player = StartLevel();
    TapAt({-3, 14, 40});
    // Copied by value right after the tap, because the second shot gives handPoint another place.
    const glm::vec3 first = player.handPoint->transform().position();
    StepSeconds(0.3f);
    TapAt({-3, 14, 40});
    const glm::vec3 second = player.handPoint->transform().position();
    EXPECT_LT(first.x, player.transform().position().x) << "the first shot leaves the left hand";
    EXPECT_GT(second.x, player.transform().position().x);
    EXPECT_EQ(player._rightOrLeft, 2);
}

}  // namespace
