/*
 * Plays out the ways a level can end for the hero and checks what each leaves behind: the hero's
 * own flags, the level manager's state, the panels shown, and the stored or recorded counts. Most
 * endings are triggered by calling the hero directly once a level is open; one test instead clears
 * all four stops and takes the helicopter ride. Fail records and tracked events are static, so
 * they are read without any object, and timed rules are probed just before and just after their
 * limit.
 */
#include <gtest/gtest.h>

#include <climits>

#include "enemies/EnemiesParent.h"
#include "flow/GameManager.h"
#include "hero/Player.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/KeyValueStore.h"
#include "props/Helicopter.h"
#include "services/Attribution.h"
#include "services/GameAnalyticsManager.h"
#include "support/PlayedWorld.h"
#include "ui/UI.h"
#include "webs/WebRope.h"

namespace {

using game::Player;

// How a level ends for the hero, on world 1 of the game's content.
class WinDeathTest : public testing_support::PlayedWorldFixture {
  protected:
    // Tracked events are static and could otherwise carry over from an earlier test into the
    // milestone counts.
    WinDeathTest() { game::Attribution::Clear(); }
    game::GameManager& manager() { return *game::GameManager::Instance; }
    const game::UI& ui() { return *game::UI::Instance; }
    // The analytics manager lives for the whole run; the start scene makes it.
    void AddAnalytics() {
        engine::GameObject& object = engine.persistentScene().CreateObject("Analytics");
        object.AddComponent<game::GameAnalyticsManager>();
    }
    int FailRecords() const {
        int fails = 0;
        for (const auto& record : game::GameAnalyticsManager::v_LevelsProgressions())
            fails += record.state == 2;
        return fails;
    }
};

TEST_F(WinDeathTest, AHitKillsTheHeroAndShowsTheGameOverPanelWithOneFailRecord) {
    Player& player = Open("World1V1");
    player.KillMe();
    EXPECT_TRUE(player.die);
    EXPECT_TRUE(manager().lose);
    EXPECT_TRUE(ui().gameOverPanel->activeSelf());
    EXPECT_FALSE(ui().gameplayPanel->activeSelf());
    EXPECT_NE(player.hands->GetComponent<engine::Rigidbody>(), nullptr) << "the hands drop";
    manager().GameOver();  // a second death in the same scene
    EXPECT_EQ(FailRecords(), 1);
}

TEST_F(WinDeathTest, ATougherHeroTakesTwoHits) {
    Player& player = Open("World1V1");
    // A hit costs 2, so 4 goes to 2 and then to 0, where the hero dies.
    player.heath = 4;
    player.KillMe();
    EXPECT_FALSE(player.die);
    EXPECT_EQ(player.heath, 2);
    player.KillMe();
    EXPECT_TRUE(player.die);
}

TEST_F(WinDeathTest, ARevivedHeroIsSafeForHalfASecondAndItsStopIsCleared) {
    Player& player = Open("World1V1");
    player.KillMe();
    player.Revive();
    EXPECT_FALSE(player.die);
    EXPECT_FALSE(manager().lose);
    EXPECT_FALSE(ui().gameOverPanel->activeSelf());
    EXPECT_TRUE(player.enemies[0]->GetComponent<game::EnemiesParent>()->kill);
    // Immunity is probed on both sides of its half second: the hit at 0.4 s is ignored, the one at
    // 0.6 s kills.
    StepSeconds(0.4f);
    player.KillMe();
    EXPECT_FALSE(player.die) << "still immune";
    StepSeconds(0.2f);
    player.KillMe();
    EXPECT_TRUE(player.die) << "health is not restored by a revive";
}

TEST_F(WinDeathTest, AFallWithoutAWebKillsAfterTwoSecondsAndAWebSavesTheHero) {
    Player& player = Open("World1V1", {"Level=3"});
    player.Fall();
    EXPECT_TRUE(player._fall);
    StepSeconds(1.9f);
    EXPECT_FALSE(player.die);
    StepSeconds(0.2f);
    EXPECT_TRUE(player.die);
    EXPECT_FALSE(player._fall) << "checked once";

    player.Revive();
    player.Fall();
    player._back = true;  // a web shot during the fall
    // The half second of immunity after the revive is long over when the fall is checked at 2 s,
    // so it is the web shot that keeps the hero alive.
    StepSeconds(2.1f);
    EXPECT_FALSE(player.die);
    EXPECT_TRUE(player.playerRigidbody->IsFrozen()) << "caught where it hangs";
}

TEST_F(WinDeathTest, InTheFirstLevelAFallNeverKills) {
    Player& player = Open("World1V1", {"Level=1"});
    player.Fall();
    EXPECT_FALSE(player._fall);
    StepSeconds(2.5f);
    EXPECT_FALSE(player.die);
}

TEST_F(WinDeathTest, PastTheLastStopTheHeroWebsTheHelicopterAndFliesOff) {
    AddAnalytics();
    Player& player = Open("World1V1", {}, {"FTUE=1"});
    for (int group = 0; group < 4; ++group) {
        ASSERT_TRUE(ClearGroup()) << "group " << group;
        StepSeconds(4.0f);
    }
    ASSERT_TRUE(player.win);
    StepSeconds(2.0f);  // the walk towards the helicopter
    ASSERT_TRUE(player._helicopter);
    TapAt(player._helicopter->transform().position());
    ASSERT_TRUE(player._webRope) << "a swing rope to the helicopter";
    EXPECT_TRUE(player._winInTheGame);
    // The wait follows the rope's own travel time, with 0.1 s to spare. By then the hero is a
    // child of the helicopter and is carried along with it; the win panel comes later, within the
    // next 1.6 s.
    StepSeconds(player._webRope->RopeTravellDuration + 0.1f);
    EXPECT_TRUE(player._helicopter->GetComponent<game::Helicopter>()->move) << "it climbs away";
    EXPECT_EQ(player.gameObject().parent(), player._helicopter.Get());
    EXPECT_FALSE(ui().winPanel->activeSelf());
    StepSeconds(1.6f);
    EXPECT_TRUE(ui().winPanel->activeSelf());
    EXPECT_EQ(engine.store().GetInt("LevelsCompleted", 0), 1);
}

struct MilestoneCase {
    const char* name;
    int before;
    // Attribution events expected: one when the new count is 5, 10 or 40, none at 1 or 11.
    size_t tracked;
    int after;  // the count once won
};

class WinMilestoneTest : public WinDeathTest,
                         public ::testing::WithParamInterface<MilestoneCase> {};

TEST_P(WinMilestoneTest, LevelsCompletedCountsOncePerSceneAndTracksItsMilestones) {
    AddAnalytics();
    Player& player = Open("World1V1", {"LevelsCompleted=" + std::to_string(GetParam().before)});
    // The second call is a repeated win in the same scene and must change nothing: 4 becomes 5,
    // not 6, with one event tracked, not two. At INT_MAX the count stays put, since adding one
    // would overflow a signed int.
    player.RealWin();
    player.RealWin();
    EXPECT_EQ(engine.store().GetInt("LevelsCompleted", 0), GetParam().after);
    EXPECT_EQ(game::Attribution::trackedEvents().size(), GetParam().tracked);
    EXPECT_TRUE(ui().winPanel->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Milestones, WinMilestoneTest,
    ::testing::Values(MilestoneCase{"FirstWin", 0, 0, 1}, MilestoneCase{"FifthWin", 4, 1, 5},
                      MilestoneCase{"TenthWin", 9, 1, 10}, MilestoneCase{"EleventhWin", 10, 0, 11},
                      MilestoneCase{"FortiethWin", 39, 1, 40},
                      MilestoneCase{"TheLargestCountStays", INT_MAX, 0, INT_MAX}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
