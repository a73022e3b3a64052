#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "enemies/EnemiesParent.h"
#include "hero/PathFollower.h"
#include "hero/Player.h"
#include "support/PlayedWorld.h"

namespace {

using game::PathFollower;
using game::Player;

// The hero carried along world 1's authored levels; a group is cleared by its kill order, and
// sends the hero on as it does once its last enemy is gone.
class PathTest : public testing_support::PlayedWorldFixture {
  protected:
    engine::GameObject& Group(int index) { return *Player::Instance->enemies.at(index); }
    // Tells whether the group's fight has begun, which is not the same as its object being
    // switched on.
    bool Started(int index) { return Group(index).GetComponent<game::EnemiesParent>()->active; }
    // Clears the current group and walks until the hero stands again (at most `seconds`).
    void ClearAndWalk(float seconds = 12.0f) {
        ASSERT_TRUE(ClearGroup());
        // In spite of its name, stope is true while the hero walks and false while it stands. The
        // default limit is 12 x 60 = 720 frames.
        for (int frame = 0; frame < seconds * 60 && PathFollower::Instance->stope; ++frame)
            engine.Step();
        engine.Step();
    }
};

struct SpeedCase {
    const char* name;
    const char* scene;
    // Kept as text because it is joined into Level=1 and the like; the same goes for firstTime.
    const char* level;
    const char* firstTime;
    // 5 needs all three at once: world 1, level 1 or 2, and the first-time switch on. A case that
    // breaks one of them walks at 10.
    float speed;
};

class PathSpeedTest : public PathTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(PathSpeedTest, TheFirstTimePlayerWalksSlowlyThroughWorldOnesFirstLevels) {
    const SpeedCase& walk = GetParam();
    Player& player = Open(walk.scene, {std::string("Level=") + walk.level},
                          {std::string("FTUE=") + walk.firstTime});
    EXPECT_EQ(PathFollower::Instance->speed, walk.speed);
    EXPECT_EQ(player._originalPlayerSpeed, walk.speed);
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, PathSpeedTest,
    ::testing::Values(SpeedCase{"WorldOneFirstLevel", "World1V1", "1", "1", 5.0f},
                      SpeedCase{"WorldOneSecondLevel", "World1V1", "2", "1", 5.0f},
                      SpeedCase{"WorldOneThirdLevel", "World1V1", "3", "1", 10.0f},
                      SpeedCase{"WorldOneWithoutFirstTimeLevels", "World1V1", "1", "0", 10.0f},
                      SpeedCase{"WorldTwoFirstLevel", "World2V1", "1", "1", 10.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PathTest, TheHeroWalksFromStopToStopAndWinsPastTheLast) {
    Player& player = Open("World1V1", {}, {"FTUE=1"});
    ASSERT_EQ(player.enemies.size(), 4u);
    EXPECT_TRUE(Started(0)) << "the first group starts with the level";
    EXPECT_FALSE(Started(1));
    const float start = PathFollower::Instance->distanceTravelled;

    ClearAndWalk();
    EXPECT_FALSE(PathFollower::Instance->stope) << "stopped by the second stop's trigger";
    EXPECT_EQ(player.enemyNumber, 1);
    EXPECT_TRUE(Started(1));
    EXPECT_FALSE(Group(0).activeSelf()) << "the cleared group is put away";
    const float second = PathFollower::Instance->distanceTravelled;
    EXPECT_GT(second, start + 10.0f);
    // The hero stands before the second group, within the reach of its webs.
    const float reach =
        glm::distance(player.transform().position(), Group(1).transform().position());
    EXPECT_LT(reach, player.maxDistance);

    ClearAndWalk();
    EXPECT_EQ(player.enemyNumber, 2);
    EXPECT_TRUE(Started(2));
    const float third = PathFollower::Instance->distanceTravelled;
    EXPECT_GT(third, second + 10.0f);

    ClearAndWalk();
    EXPECT_EQ(player.enemyNumber, 3);
    EXPECT_TRUE(Started(3));
    EXPECT_GT(PathFollower::Instance->distanceTravelled, third + 10.0f);

    ASSERT_TRUE(ClearGroup());
    EXPECT_TRUE(player.win) << "past the last stop";
    EXPECT_EQ(player.enemyNumber, 4);
}

TEST_F(PathTest, AJumpStartsAtItsSectorAndEndsOnTheFarSide) {
    Player& player = Open("World1V1", {"Level=2"}, {"FTUE=1"});
    ASSERT_EQ(player.webTargets.size(), 1u) << "one jump, with its anchors";
    ASSERT_TRUE(ClearGroup());
    bool jumped = false;
    for (int frame = 0; frame < 20 * 60 && PathFollower::Instance->stope; ++frame) {
        engine.Step();
        // The jump is over again by the time the hero stands, so the loop has to remember that it
        // took place.
        jumped = jumped || player.jump;
        if (player.jump) {
            EXPECT_TRUE(player.circleInstance->activeSelf()) << "the swing marker";
        }
    }
    engine.Step();
    EXPECT_TRUE(jumped);
    EXPECT_FALSE(player.jump) << "landed";
    EXPECT_FALSE(player.isJumping);
    // Counts the jumps made and serves as the index into webTargets.
    EXPECT_EQ(player._whatCrane, 1) << "the next jump takes the next anchors";
    EXPECT_TRUE(Started(1)) << "the landing is the second stop";
    EXPECT_GT(player.transform().position().y, 2.0f) << "on the raised plaza";
}

TEST_F(PathTest, InAJumpTheCameraLooksAtEachAnchorInTurn) {
    Player& player = Open("World1V1", {"Level=2"}, {"FTUE=1"});
    ASSERT_TRUE(ClearGroup());
    for (int frame = 0; frame < 10 * 60 && !player.jump; ++frame)
        engine.Step();
    ASSERT_TRUE(player.jump);
    const engine::GameObject& anchors = *player.webTargets.at(0);
    // Distances are compared, not positions, so the camera target only has to be nearer to one
    // anchor and need not have reached it.
    auto aimedAt = [&](int anchor) {
        return glm::distance(player.cameraTarget->transform().position(),
                             anchors.child(anchor)->transform().position());
    };
    StepSeconds(0.6f);
    EXPECT_LT(aimedAt(0), aimedAt(1));
    // Called directly in place of throwing a rope; it moves the aim from anchor 0 to anchor 1.
    player.Fast();  // the first swing rope took hold
    EXPECT_EQ(player._whatChild, 1);
    StepSeconds(0.6f);
    EXPECT_LT(aimedAt(1), aimedAt(0));
}

// Each jump lets go of its swing at the top of its own arc, so the next anchor can be swung
// from: the second jump of a level as much as the first, on world 5's mesa, whose second jump
// takes off higher than the level's start.
TEST_F(PathTest, EveryJumpLetsGoOfItsSwingAtTheTopOfItsArc) {
    Player& player = Open("World5V1", {"Level=3"});
    ASSERT_EQ(player.webTargets.size(), 2u);
    for (int jump = 1; jump <= 2; ++jump) {
        SCOPED_TRACE("jump " + std::to_string(jump));
        ASSERT_TRUE(ClearGroup());
        for (int frame = 0; frame < 10 * 60 && !player.jump; ++frame)
            engine.Step();
        ASSERT_TRUE(player.jump);
        player.Fast();  // the first swing rope took hold at take-off
        bool letGo = false;
        for (int frame = 0; frame < 20 * 60 && player.jump; ++frame) {
            engine.Step();
            letGo = letGo || (player.jump && !player.fast);
        }
        EXPECT_TRUE(letGo) << "the swing ends at the top of its arc";
        EXPECT_FALSE(player.jump) << "landed";
        EXPECT_EQ(player._whatCrane, jump) << "the next jump takes the next anchors";
    }
}

TEST_F(PathTest, TheAimPointHoldsStillForASecondAfterAnEnemyDies) {
    Player& player = Open("World1V1");
    const glm::vec3 before = player.FindClosestEnemy();
    player.nextEnemy = 1.0f;  // as an enemy's death sets it
    // World 1's first level aims at the group's last enemy.
    engine::GameObject& group = Group(0);
    // Moves the enemy that is aimed at, so a held aim point and a fresh one differ.
    group.child(group.childCount() - 1)->transform().Translate({3, 0, 0});
    // The checks at 0.9 s and 1.1 s lie on either side of the one-second hold.
    StepSeconds(0.9f);
    EXPECT_EQ(player.FindClosestEnemy(), before);
    StepSeconds(0.2f);
    EXPECT_NE(player.FindClosestEnemy(), before);
}

TEST_F(PathTest, SwingsSpeedTheHeroUpAndItSlowsDownAfterwards) {
    Player& player = Open("World1V1");
    // 4 is also the lowest speed, so the second of ordinary frames that follows cannot bring it
    // down before the first measured call.
    player._currentSpeed = 4.0f;
    StepSeconds(1.0f);
    EXPECT_NEAR(player.Speed(true), 4.0f + 7.0f / 60.0f, 1e-4f);
    // Each call counts as one frame and adds 7/60. With the call above that makes 60, and 4 + 7 =
    // 11.
    for (int frame = 0; frame < 59; ++frame)
        player.Speed(true);
    EXPECT_NEAR(player._currentSpeed, 11.0f, 1e-3f) << "7 units/s² while swinging";
    EXPECT_NEAR(player.Speed(false), 11.0f - 35.0f / 60.0f, 1e-4f) << "35 units/s² after";
    // A call takes off 35/60, about 0.58, so the way from 11 down to 4 needs 12 calls and the rest
    // press against the lower limit.
    for (int frame = 0; frame < 60; ++frame)
        player.Speed(false);
    EXPECT_EQ(player._currentSpeed, 4.0f) << "never below 4";
}

}  // namespace
