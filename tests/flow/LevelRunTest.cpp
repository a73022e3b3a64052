/*
 * Runs the game's own worlds frame by frame and checks what the level controller does during play:
 * the coin counter, the win check, the level bar and the pause. Tests change the controller's or
 * the enemies' state directly and then run enough frames for its periodic checks to notice.
 */
#include <gtest/gtest.h>

#include "enemies/Boss.h"
#include "enemies/Enemy.h"
#include "flow/GameManager.h"
#include "hero/Player.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/PlayedWorld.h"
#include "ui/UI.h"
#include "webs/HookRope.h"
#include "webs/NullRope.h"

namespace {

using game::GameManager;

// The level controller while a level runs, on the game's content.
class LevelRunTest : public testing_support::PlayedWorldFixture {
  protected:
    GameManager& manager() { return *GameManager::Instance; }
    std::string CoinText() { return manager().coin->text; }
};

TEST_F(LevelRunTest, TheCoinCounterRunsUpACoinAFrameAndDownTenAtATime) {
    Open("World1V1", {"Coin=0"});
    GameManager& level = manager();
    // coinWeHaveSaved is the target and coinWeHave the number that follows it, so setting the
    // target alone starts the count.
    level.coinWeHaveSaved = 3;
    engine.Step();
    EXPECT_EQ(level.coinWeHave, 1);
    engine.Run(2);
    EXPECT_EQ(level.coinWeHave, 3);
    EXPECT_EQ(CoinText(), "3");
    engine.Step();
    EXPECT_EQ(level.coinWeHave, 3) << "at rest on its target";

    level.coinWeHaveSaved = 0;  // a spend
    // One step down takes 3 to -7, and the count then climbs by one a frame, which is why seven
    // more frames reach 0.
    engine.Step();
    EXPECT_EQ(level.coinWeHave, -7) << "it may dip below the target";
    engine.Run(7);
    EXPECT_EQ(level.coinWeHave, 0);
    EXPECT_EQ(CoinText(), "0");
}

TEST_F(LevelRunTest, ABossLevelIsWonAtTheNextCheckOnceEveryoneIsDown) {
    Open("World2V1", {"Level=4"});
    GameManager& level = manager();
    ASSERT_TRUE(level._boss);
    ASSERT_FALSE(level._enemies.empty());
    for (const auto& enemy : level._enemies)
        enemy->killed = true;
    // Twelve frames are 0.2 s, longer than the check interval, so at least one check has seen the
    // dead enemies and the living boss.
    engine.Run(12);
    EXPECT_FALSE(level.win) << "the boss still stands";
    level._boss->killed = true;
    engine.Run(10);  // checks run every 0.15 s
    EXPECT_TRUE(level.win);
    EXPECT_FALSE(game::Player::Instance->win);
    StepSeconds(2.05f);
    EXPECT_TRUE(game::Player::Instance->win) << "the hero sets off 2 s later";
}

TEST_F(LevelRunTest, TheLevelBarFillsAsEnemiesGoDown) {
    Open("World1V1");
    GameManager& level = manager();
    ASSERT_GE(level._enemies.size(), 2u);
    level._enemies[0]->killed = true;
    engine.Run(10);
    // The bar shows the share of enemies that are down: one of four, for example, would give 0.25.
    const float expected = 1.0f / static_cast<float>(level._enemies.size());
    EXPECT_NEAR(level._sliderLevel->fillAmount, expected, 1e-4f);
}

TEST_F(LevelRunTest, ThePauseButtonStopsTimeAndTheSecondPressResumes) {
    Open("World1V1");
    game::UI& ui = *game::UI::Instance;
    Tap({40, 930});  // the pause button, top left, where a release fires no shot
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_TRUE(ui.pausePanel->activeSelf());
    EXPECT_FALSE(ui.gameplayPanel->activeSelf());
    EXPECT_FALSE(game::Player::Instance->_hookRope || game::Player::Instance->_nullRope);
    // The same call pauses and resumes, depending on the current state.
    ui.Pause();  // the panel's resume button
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_FALSE(ui.pausePanel->activeSelf());
    EXPECT_TRUE(ui.gameplayPanel->activeSelf());
}

}  // namespace
