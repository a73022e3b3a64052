/*
 * Checks what a won level gives the player: a step of the skin bar, coins, a multiplier, a skin
 * for sale, and the cards or chest that follow. Each test seeds the key-value store, wins through
 * the hero and resumes once the panel has paid the level's coins, so expected balances already
 * contain one payment. From there it steps simulated time, calls the panel's methods directly and
 * reads the outcome from the store and from which objects are active. The accessors for bar and
 * panel dereference static instances, so they are used after Win.
 */
#include <gmock/gmock.h>

#include "flow/GameManager.h"
#include "meta/Arrow.h"
#include "meta/SkinLocks.h"
#include "meta/SkinPanel.h"
#include "meta/SkinSlider.h"
#include "platform/store/KeyValueStore.h"
#include "support/CaseName.h"
#include "support/PlayedWorld.h"
#include "ui/UI.h"

namespace {

// A won level of world 1 on the game's content, its win panel running on the fixed clock.
class WinRewardsTest : public testing_support::PlayedWorldFixture {
  protected:
    // Plays the level given by the seeds and wins it; answers once the win panel shows.
    void Win(std::vector<std::string> seeds) {
        Open("World1V1", std::move(seeds));
        game::Player::Instance->RealWin();
        // Up to the coin reward's first frame, which pays the level's coins.
        const auto paid = [] {
            return game::SkinPanel::Instance && game::SkinPanel::Instance->_oneTime;
        };
        // The limit of 600 frames turns a panel that never appears into a failed assertion instead
        // of an endless loop. Those assertions leave only this helper, not the test that called
        // it.
        for (int frame = 0; frame < 600 && !paid(); ++frame)
            engine.Step();
        ASSERT_TRUE(game::SkinSlider::Instance) << "the win panel never showed";
        ASSERT_TRUE(game::SkinPanel::Instance);
    }
    game::SkinSlider& bar() { return *game::SkinSlider::Instance; }
    game::SkinPanel& panel() { return *game::SkinPanel::Instance; }
    engine::KeyValueStore& store() { return engine.store(); }
    int levelCoins() { return game::UI::Instance->coinToAdd; }
};

// `from` and `to` are bar percentages and `target` is the number of the skin being filled.
// `percentAfter` is the stored "Percent" value, which counts steps of the cycle and is no
// percentage: 2 goes with a bar that ran to 18.
struct CycleCase {
    std::string name;
    std::vector<std::string> seeds;
    float from, to;
    int target;
    int percentAfter;
};

class SkinCycleTest : public WinRewardsTest, public testing::WithParamInterface<CycleCase> {};

TEST_P(SkinCycleTest, EachWinMovesTheBarOneStepTowardsTheNextSkin) {
    const CycleCase& c = GetParam();
    Win(c.seeds);
    EXPECT_FLOAT_EQ(bar()._maxPercent, c.to);
    // Half a percent of slack, as the bar may have begun to move in the frames Win has run.
    EXPECT_NEAR(bar()._percent, c.from, 0.5f);
    EXPECT_EQ(bar().skinGet, c.target);
    // The next step is stored while the bar is still near its start, so saving progress does not
    // wait for the animation.
    EXPECT_EQ(store().GetInt("Percent", 0), c.percentAfter);
    StepSeconds(20.0f);
    EXPECT_FLOAT_EQ(bar()._percent, c.to) << "the bar stops at its target";
    EXPECT_EQ(bar().getSkin->activeSelf(), c.to == 100.0f) << "the reveal at 100 %";
}

// A stored step of 5 runs the bar from 86 to 100 and wraps to 1. A stored 9 runs 0 to 18 and
// leaves 2, just as a fresh start does, but keeps the seeded skin 12 as its target instead of 9.
INSTANTIATE_TEST_SUITE_P(
    WinPanel, SkinCycleTest,
    testing::Values(CycleCase{"TheFirstWinRunsTowardsSkinNine", {"Level=1"}, 0, 18, 9, 2},
                    CycleCase{
                        "AFirstWinPanelOnTheBossLevelRevealsSkinNine", {"Level=4"}, 86, 100, 9, 1},
                    CycleCase{"TheFifthWinRevealsTheTargetAndRestartsTheCycle",
                              {"Level=3", "Percent=5", "SkinSliderFirstTime=1", "LastSkin=12"},
                              86,
                              100,
                              12,
                              1},
                    CycleCase{"AStepOutsideTheCycleStartsItAgain",
                              {"Level=3", "Percent=9", "SkinSliderFirstTime=1", "LastSkin=12"},
                              0,
                              18,
                              12,
                              2}),
    testing_support::CaseName());

// The coins are paid at the panel's first frame; the coin area and the multiplier come when the
// bar nears its target; on the first level the multiplier is free and the panel moves on.
TEST_F(WinRewardsTest, TheFirstLevelPaysItsCoinsAndAFreeMultiplier) {
    Win({"Level=1", "Coin=10"});
    EXPECT_EQ(store().GetInt("Coin", 0), 10 + levelCoins());
    const game::UI& ui = *game::UI::Instance;
    EXPECT_FALSE(ui.coinPanel->activeSelf());
    StepSeconds(2.0f);
    EXPECT_TRUE(ui.coinPanel->activeSelf()) << "shown 5 % before the target";
    EXPECT_TRUE(panel().uiElement.at(0)->activeSelf());
    // Stopped before its angle is set, so that the frame run next does not swing the arrow away
    // from 5.
    panel().arrow->Stop();
    panel().arrow->angel = 5;
    engine.Step();
    // The balance is 10 plus the level's coins once. At angle 5 the multiplier adds them five more
    // times, giving 10 + 6 times; if the second call paid too, it would be 10 + 11 times.
    panel().MoreCoins();
    panel().MoreCoins();
    EXPECT_EQ(store().GetInt("Coin", 0), 10 + 6 * levelCoins()) << "the multiplier once";
    StepSeconds(2.6f);
    EXPECT_FALSE(panel().uiElement.at(0)->activeSelf());
    EXPECT_TRUE(panel().rewardPanel->activeSelf()) << "no keys: the cards";
    EXPECT_FALSE(ui.noButton->activeSelf()) << "never on the first level";
}

TEST_F(WinRewardsTest, ALevelWonByDefeatingItsBossPaysTwice) {
    Win({"Level=4", "SkinSliderFirstTime=1", "Percent=2"});
    // Set after Win has returned, when the ordinary payment is already in the store, so the boss's
    // payment can be told apart from it. No "Coin" is seeded, so the balance counts from 0.
    game::GameManager::Instance->win = true;
    const int paidOnce = store().GetInt("Coin", 0);
    EXPECT_EQ(paidOnce, levelCoins());
    StepSeconds(3.0f);
    EXPECT_EQ(store().GetInt("Coin", 0), 2 * levelCoins());
}

TEST_F(WinRewardsTest, TheRevealedSkinIsBoughtForSixHundredCoinsOnly) {
    // The price is met only because this level pays 50: 550 + 50 = 600, which also checks that an
    // exact balance is enough.
    Win({"Level=3", "Percent=5", "SkinSliderFirstTime=1", "LastSkin=12", "Coin=550"});
    StepSeconds(2.0f);
    ASSERT_TRUE(panel().getSkin->activeSelf());
    EXPECT_EQ(store().GetInt("Coin", 0), 550 + levelCoins());
    panel().BuySkin();  // 600 exactly
    EXPECT_EQ(store().GetInt("Coin", 0), 0);
    EXPECT_TRUE(game::SkinLocks::IsUnlocked(store(), 12));
    // The bought skin is also put on. The default of -1 makes a missing key fail the check.
    EXPECT_EQ(store().GetInt("Skin Selected 10", -1), 12);
}

TEST_F(WinRewardsTest, TooFewCoinsForTheRevealedSkinBuyNothing) {
    // 540 + 50 = 590, ten coins short of the price.
    Win({"Level=3", "Percent=5", "SkinSliderFirstTime=1", "LastSkin=12", "Coin=540"});
    StepSeconds(2.0f);
    panel().BuySkin();
    EXPECT_EQ(store().GetInt("Coin", 0), 540 + levelCoins());
    EXPECT_FALSE(game::SkinLocks::IsUnlocked(store(), 12));
    EXPECT_EQ(panel().buyButton->GetComponent<engine::Image>()->color,
              (engine::Color{0.5f, 0.5f, 0.5f, 1}))
        << "greyed";
}

TEST_F(WinRewardsTest, ThreeKeysOpenTheChestAfterTheCoinReward) {
    Win({"Level=2", "Key=3", "SkinSliderFirstTime=1", "Percent=1"});
    StepSeconds(2.0f);
    // Taking the coins without the multiplier leads on to the next stage; with three keys that is
    // the chest, where the first level, seeded with no keys, goes to the cards.
    panel().GetCoins();
    StepSeconds(2.6f);
    EXPECT_TRUE(panel().boxPanel->activeSelf());
    EXPECT_FALSE(panel().rewardPanel->activeSelf());
}

}  // namespace
