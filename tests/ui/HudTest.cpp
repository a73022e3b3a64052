/*
 * Plays the game's world scenes and checks what the HUD shows and does, from key icons, stars and
 * panels to rewarded adverts and the versus intro. Most tests seed the store through Open, act by
 * taps, keys or direct calls on the UI singleton, step the clock, then read panel states and
 * stored values. The advert tests also follow the overlay, which stops game time while it shows.
 * The loading bar test instead starts the whole app and watches its start scene frame by frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "hero/Player.h"
#include "meta/Arrow.h"
#include "meta/SkinLocks.h"
#include "meta/SkinPanel.h"
#include "meta/SkinSlider.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "services/GameAnalyticsManager.h"
#include "services/Settings.h"
#include "services/VexloMax.h"
#include "support/CaseName.h"
#include "support/PlayedWorld.h"
#include "ui/RewardedAdOverlay.h"
#include "ui/Score.h"
#include "ui/UI.h"
#include "ui/VsBar.h"
#include "webs/HookRope.h"
#include "webs/NullRope.h"

namespace {

using game::AdAction;
using game::AdType;
using game::RewardedAdOverlay;
using game::UI;

// The HUD of the game's own world scenes, played through the pointer on the fixed clock.
class HudTest : public testing_support::PlayedWorldFixture {
  protected:
    UI& ui() { return *UI::Instance; }
    game::GameManager& Manager() { return *game::GameManager::Instance; }
    game::GameAnalyticsManager& Analytics() {
        // Adds the component only when none exists, so repeated calls share one event log. The
        // tests that check events call this before the first advert, so the log holds the whole
        // sequence.
        if (!game::GameAnalyticsManager::Instance)
            Create("Analytics").AddComponent<game::GameAnalyticsManager>();
        return *game::GameAnalyticsManager::Instance;
    }
    // The centre of an element, where a finger taps it.
    glm::vec2 CentreOf(const engine::GameObject& element) {
        const engine::Rect rect = element.GetComponent<engine::RectTransform>()->screenRect();
        return rect.center();
    }
    void TapElement(const engine::GameObject& element) { Tap(CentreOf(element)); }
    // Usable only while an advert is showing, since Showing is dereferenced here without a check;
    // assert it first.
    engine::GameObject& SkipButton() {
        return *RewardedAdOverlay::Showing->gameObject().Find("Skip Button");
    }
};

struct KeysCase {
    std::string name;
    int held;
    // One entry for each of the three icons, even when more keys are held.
    std::vector<bool> white;
};

class KeyIconsTest : public HudTest, public testing::WithParamInterface<KeysCase> {};

TEST_P(KeyIconsTest, TheKeysHeldAreWhiteAndTheRestBlack) {
    // The last argument, false, leaves the level unstarted, with the start menu still up.
    Open("World1V1", {"Key=" + std::to_string(GetParam().held)}, {}, false);
    ASSERT_EQ(ui().keysImage.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const engine::Color expected =
            GetParam().white[i] ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
        EXPECT_EQ(ui().keysImage[i]->color, expected) << "key icon " << i;
    }
}

// The last case holds more keys than there are icons: five keys still colour just the three icons.
INSTANTIATE_TEST_SUITE_P(Held, KeyIconsTest,
                         testing::Values(KeysCase{"None", 0, {false, false, false}},
                                         KeysCase{"Two", 2, {true, true, false}},
                                         KeysCase{"Three", 3, {true, true, true}},
                                         KeysCase{"MoreThanIcons", 5, {true, true, true}}),
                         testing_support::CaseName{});

TEST_F(HudTest, AKeyPickedUpRecoloursTheIconsWhenTheHudIsTold) {
    Open("World1V1", {"Key=0"}, {}, false);
    // The count has to be in the store before Keys runs, as that call recolours the icons from it.
    engine.store().SetInt("Key", 1);
    ui().Keys();
    EXPECT_EQ(ui().keysImage[0]->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(ui().keysImage[1]->color, (engine::Color{0, 0, 0, 1}));
}

struct StarsCase {
    std::string name;
    float score;
    bool second, third;
    int stored;  // "Score1" afterwards; seeded 3
};

class StarsTest : public HudTest, public testing::WithParamInterface<StarsCase> {};

// The seeded 3 makes overwriting visible: a score of 0.3 replaces it with 2, so the key holds the
// latest result and not the best one. A score that earns no second star leaves the 3 in place.
TEST_P(StarsTest, HeadshotsEarnStarsAndTheWorldKeepsTheLast) {
    Open("World2V1", {"Score1=3"}).RealWin();
    engine.Step();
    ASSERT_TRUE(game::Score::Instance) << "the stars come with the win panel";
    game::Score& score = *game::Score::Instance;
    ASSERT_EQ(score.starts.size(), 3u);
    score.GetResult(GetParam().score);
    EXPECT_TRUE(score.starts[0]->activeSelf()) << "star 0 always shows";
    EXPECT_EQ(score.starts[1]->activeSelf(), GetParam().second);
    EXPECT_EQ(score.starts[2]->activeSelf(), GetParam().third);
    EXPECT_EQ(engine.store().GetInt("Score1", 0), GetParam().stored);
    // The key's index is one below the world's number: world 2 writes Score1, so Score0 would
    // belong to world 1.
    EXPECT_FALSE(engine.store().HasKey("Score0")) << "only the played world's key";
}

// Both limits are inclusive, so 0.3 and 0.6 themselves earn the star and 0.29 and 0.59 do not. A
// level without enemies gives a NaN ratio; every ordered comparison with NaN is false, so it must
// end like the lowest case.
INSTANTIATE_TEST_SUITE_P(
    Ratios, StarsTest,
    testing::Values(StarsCase{"BelowAThirdKeepsTheKey", 0.29f, false, false, 3},
                    StarsCase{"ExactlyPointThreeTwoStars", 0.3f, true, false, 2},
                    StarsCase{"BetweenTwoStars", 0.59f, true, false, 2},
                    StarsCase{"ExactlyPointSixThreeStars", 0.6f, true, true, 3},
                    StarsCase{"NoEnemiesEarnsNothing", std::numeric_limits<float>::quiet_NaN(),
                              false, false, 3}),
    testing_support::CaseName{});

TEST_F(HudTest, TheRewardOfAStartedAdvertIsGrantedOnceAndTheAdvertCountsDownOnTheRealClock) {
    Open("World1V1", {"Level=2"});
    game::GameAnalyticsManager& analytics = Analytics();
    ui().winPanel->SetActive(true);
    engine.Step();
    ASSERT_TRUE(game::SkinPanel::Instance);
    game::SkinPanel& panel = *game::SkinPanel::Instance;
    // Pins the multiplier at 3 and stops the arrow so that it stays there. The expected gain is
    // then exact: with coinToAdd at 50 it would be 150.
    panel.x = 3;
    panel.arrow->Stop();
    const int before = engine.store().GetInt("Coin", 0);
    // The flag decides what the advert pays and is cleared once paid. The string passed below only
    // labels the advert, and returns in the design event as RewardedDoubleCoins.
    ui().getMoreCoin = true;
    ui().ShowRewardedAd("DoubleCoins");

    EXPECT_EQ(engine.store().GetInt("Coin", 0), before + 3 * ui().coinToAdd)
        << "granted as soon as the advert starts";
    EXPECT_FALSE(ui().getMoreCoin);
    ASSERT_TRUE(RewardedAdOverlay::Showing);
    EXPECT_EQ(engine.time().timeScale(), 0.0f) << "the game waits behind the advert";
    // Game time stands still here, so the countdown must run on real time. It lasts five seconds:
    // after 2.0 the text reads 3, and 3.1 more make 5.1, just past the end.
    StepSeconds(2.0f);
    EXPECT_EQ(RewardedAdOverlay::Showing->countdownText->text, "奖励倒计时 3");
    StepSeconds(3.1f);
    EXPECT_FALSE(RewardedAdOverlay::Showing) << "closed once watched";
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_EQ(engine.store().GetInt("Coin", 0), before + 3 * ui().coinToAdd)
        << "the second answer grants nothing more";
    // Shown at the start, then the reward received; the second answer is no failure to show.
    const std::vector<std::pair<AdAction, AdType>> expected = {
        {AdAction::Shown, AdType::RewardedVideo},
        {AdAction::RewardReceived, AdType::RewardedVideo}};
    EXPECT_EQ(analytics.adEvents, expected);
    EXPECT_EQ(analytics.designEvents, std::vector<std::string>{"RewardedDoubleCoins"});
}

TEST_F(HudTest, AFailedAdvertKeepsItsRewardPendingForTheNextOne) {
    Open("World1V1", {"Level=2"});
    game::GameAnalyticsManager& analytics = Analytics();
    ui().winPanel->SetActive(true);
    engine.Step();
    game::SkinPanel& panel = *game::SkinPanel::Instance;
    // Stopped before x is set, so the multiplier of 2 still holds when the second advert pays out.
    panel.arrow->Stop();
    panel.x = 2;
    const int skin = game::SkinSlider::Instance->skinGet;
    const int before = engine.store().GetInt("Coin", 0);
    // Makes the next request fail. The skin must then stay locked and skinClaim stay set, since
    // the flag is the only record of the debt.
    game::Settings::Set("rewardedAdAvailable", "0");
    ui().skinClaim = true;
    ui().ShowRewardedAd("SkinClaim");
    EXPECT_FALSE(game::SkinLocks::IsUnlocked(engine.store(), skin));
    EXPECT_TRUE(ui().skinClaim) << "still owed";
    EXPECT_FALSE(RewardedAdOverlay::Showing);
    EXPECT_EQ(analytics.adEvents.back().first, AdAction::FailedToShow);
    EXPECT_EQ(analytics.designEvents.back(), "RewardedNoAdSkinClaim");

    game::Settings::Set("rewardedAdAvailable", "1");
    ui().getMoreCoin = true;
    // Both flags are set by now, so this one advert unlocks the skin left from the failed request
    // and pays the coins, whatever its label says.
    ui().ShowRewardedAd("DoubleCoins");
    EXPECT_TRUE(game::SkinLocks::IsUnlocked(engine.store(), skin)) << "the next advert grants both";
    EXPECT_EQ(game::SkinLocks::Selected(engine.store()), skin);
    EXPECT_EQ(engine.store().GetInt("Coin", 0), before + 2 * ui().coinToAdd);
    EXPECT_FALSE(ui().skinClaim || ui().getMoreCoin);
}

TEST_F(HudTest, OneAdvertAtATime) {
    Open("World1V1");
    ui().ShowRewardedAd("DoubleCoins");
    std::string second;
    // Asks the advert service directly, past the UI, so that the answer can be read. No frame is
    // stepped before the check, so the callback has to run inside this call; it writes to a local
    // by reference.
    game::VexloMax::ShowRewarded(
        engine, [&](const std::string& status, const std::string&, int) { second = status; },
        "Revive", 0);
    EXPECT_EQ(second, "fail") << "no advert is ready while one is showing";
}

TEST_F(HudTest, TheGameOverPanelsReviveButtonBringsTheHeroBackBehindTheAdvert) {
    game::Player& player = Open("World1V1");
    player.KillMe();
    engine.Step();
    ASSERT_TRUE(ui().gameOverPanel->activeSelf());
    engine::GameObject* revive = ui().gameOverPanel->Find("Revive Button");
    ASSERT_NE(revive, nullptr);

    // The reward is paid when the advert starts, so the hero is already alive and the panels
    // swapped while the overlay is still up and time is stopped.
    TapElement(*revive);
    EXPECT_FALSE(player.die);
    EXPECT_FALSE(ui().gameOverPanel->activeSelf());
    EXPECT_TRUE(ui().gameplayPanel->activeSelf());
    EXPECT_FALSE(Manager().lose);
    ASSERT_TRUE(RewardedAdOverlay::Showing);
    EXPECT_EQ(engine.time().timeScale(), 0.0f);

    // Each rope handle counts as 0 or 1, giving the number of ropes out before the skip. An equal
    // sum afterwards shows that the tap did not also reach the hero as a shot.
    const int shotsBefore =
        static_cast<bool>(player._hookRope) + static_cast<bool>(player._nullRope);
    TapElement(SkipButton());
    EXPECT_FALSE(RewardedAdOverlay::Showing) << "skipped";
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_EQ(static_cast<bool>(player._hookRope) + static_cast<bool>(player._nullRope),
              shotsBefore)
        << "the tap on the advert is no shot";
    EXPECT_FALSE(player.die);
}

TEST_F(HudTest, WithoutAnAdvertTheReviveButtonLeavesTheHeroDead) {
    game::Player& player = Open("World1V1");
    // Has to come before the tap, because the button asks for the advert at once.
    game::Settings::Set("rewardedAdAvailable", "0");
    player.KillMe();
    engine.Step();
    TapElement(*ui().gameOverPanel->Find("Revive Button"));
    EXPECT_TRUE(player.die);
    EXPECT_TRUE(ui().gameOverPanel->activeSelf());
}

TEST_F(HudTest, TheVersusIntroSlidesInShrinksAfterTwoSecondsAndIsGoneAtThree) {
    Open("World2V1", {"Level=4"});
    ASSERT_TRUE(ui().vsPanel && ui().vsPanel->activeSelf());
    game::VsBar& intro = *ui().vsPanel->GetComponent<game::VsBar>();
    const glm::vec2 rest = intro._leftPoint;
    // The tolerance below is one percent of this vector's length. A zero vector would make it
    // zero, and no distance is less than that.
    ASSERT_NE(rest, glm::vec2(0.0f));
    // By the times noted below, Open leaves about 0.2 s on the intro's clock, so this check falls
    // at 1.4 s, after the slide and before the shrinking starts at two seconds.
    StepSeconds(1.2f);
    EXPECT_LT(glm::distance(intro.leftBar->anchoredPosition, rest), 0.01f * glm::length(rest))
        << "slid in";
    EXPECT_EQ(intro.leftBar->gameObject().transform().localScale().x, 1.0f);
    StepSeconds(0.8f);  // 2.2 s after the play button
    EXPECT_TRUE(intro._destroy);
    EXPECT_LT(intro.leftBar->gameObject().transform().localScale().x, 0.7f) << "shrinking";
    EXPECT_FALSE(Manager().start) << "the fight waits for the intro";
    StepSeconds(0.9f);  // 3.1 s
    // The handle itself tests false once its object is destroyed, which is a stronger check than
    // the panel being inactive.
    EXPECT_FALSE(ui().vsPanel) << "the panel is destroyed";
    EXPECT_TRUE(Manager().start);
}

TEST_F(HudTest, OnlyTheBossLevelPlaysTheVersusIntro) {
    // One level below the boss level: the panel exists but stays inactive, and the fight starts
    // without waiting.
    Open("World2V1", {"Level=3"});
    EXPECT_FALSE(ui().vsPanel->activeSelf());
    EXPECT_TRUE(Manager().start);
}

TEST_F(HudTest, TheBossBannerGoesTwoSecondsAfterItShows) {
    Open("World2V1", {"Level=4"});
    EXPECT_TRUE(ui().bossLevel);
    // The two seconds run from this call: the banner is still there at 1.9 s and destroyed by 2.1
    // s.
    ui().Boss();
    EXPECT_TRUE(ui().bossPanel->activeSelf());
    StepSeconds(1.9f);
    EXPECT_TRUE(ui().bossPanel);
    StepSeconds(0.2f);
    EXPECT_FALSE(ui().bossPanel);
}

TEST_F(HudTest, TheBossHintTellsHowToBeatTheBrute) {
    Open("World2V1", {"Level=4"});
    ui().BossBruteTutorial();
    ASSERT_TRUE(ui().bossText->activeSelf());
    EXPECT_EQ(ui().bossText->child(0)->GetComponent<engine::Text>()->text,
              "PUSH BOSS TOWARDS THE WALL!");
    EXPECT_EQ(ui().bossText->child(1)->GetComponent<engine::Text>()->text, "TAP AND WEB");
}

TEST_F(HudTest, HoldingWWinsTheLevel) {
    game::Player& player = Open("World1V1");
    // The key must be down while a frame runs for the game to see it; a press and release without
    // a step between could go unnoticed.
    engine.keyboard().Press('w');
    engine.Step();
    engine.keyboard().Release('w');
    engine.Step();
    EXPECT_TRUE(ui().winPanel->activeSelf());
    EXPECT_FALSE(ui().gameplayPanel->activeSelf());
    EXPECT_FALSE(player.die);
}

TEST_F(HudTest, ThreeTapsWithinASecondOpenTheLevelSelectButAPauseStartsOver) {
    Open("World1V1", {}, {}, false);
    // Two calls, then a gap longer than a second, so the third call counts as the first of a new
    // series. The two calls after the check make it three and open the panel.
    ui().ShowLevelPanel();
    ui().ShowLevelPanel();
    StepSeconds(1.1f);
    ui().ShowLevelPanel();
    EXPECT_FALSE(ui().levelPanel->activeSelf()) << "the pause reset the count";
    ui().ShowLevelPanel();
    ui().ShowLevelPanel();
    EXPECT_TRUE(ui().levelPanel->activeSelf());
}

TEST_F(HudTest, HoldingTheTitleASecondOpensTheLevelSelectAndLettingGoStartsOver) {
    Open("World1V1", {}, {}, false);
    const glm::vec2 title = CentreOf(*ui().startPanel->Find("Title"));
    engine.pointer().Press(title);
    StepSeconds(0.9f);
    // The step lets the game see the release before the next press. If the holds were added up,
    // 0.9 and 0.9 would already pass one second; the second hold alone passes it only after the
    // further 0.2, at 1.1 s.
    engine.pointer().Release(title);
    engine.Step();
    engine.pointer().Press(title);
    StepSeconds(0.9f);
    EXPECT_FALSE(ui().levelPanel->activeSelf()) << "a new hold needs its own second";
    StepSeconds(0.2f);
    EXPECT_TRUE(ui().levelPanel->activeSelf());
    engine.pointer().Release(title);
    engine.Step();
}

TEST_F(HudTest, TheLevelDotsShowTheLevelsPlayedAndTheBossLevelShowsTheBossBar) {
    Open("World2V1", {"Level=4"});
    StepSeconds(0.1f);
    EXPECT_FALSE(ui().thisLevelText->gameObject().activeInHierarchy()) << "the boss bar instead";
    EXPECT_TRUE(ui().gameObject().Find("Progress/Boss Progress")->activeSelf());
    // With Level=4, dots 0 to 3 must be green and the later ones must not. The colour is compared
    // exactly, so a change to the HUD's green has to be made here too.
    const engine::GameObject& dots = *ui().levelsPanel->Find("Progression");
    const engine::Color green{0.21f, 0.72f, 0.35f, 1.0f};
    for (int i = 0; i < dots.childCount(); ++i)
        EXPECT_EQ(dots.child(i)->GetComponent<engine::Image>()->color == green, i < 4)
            << "dot " << i;
}

TEST_F(HudTest, TheShopButtonSwapsTheStartMenuAndTheShopView) {
    Open("World1V1", {}, {}, false);
    // The button toggles this child and not shopPanel itself, so the child's state is the one to
    // check.
    engine::GameObject& view = *ui().shopPanel->child(0);
    ui().ShopPanel();
    EXPECT_TRUE(view.activeSelf());
    EXPECT_FALSE(ui().startPanel->activeSelf());
    ui().ShopPanel();
    EXPECT_FALSE(view.activeSelf());
    EXPECT_TRUE(ui().startPanel->activeSelf());
}

TEST_F(HudTest, TheLevelPaysTwiceItsAuthoredCoinsAndTheTimeShowsTheSeconds) {
    Open("World1V1");
    // Twice the authored amount, which is therefore 25 for this level.
    EXPECT_EQ(ui().coinToAdd, 50);
    StepSeconds(1.0f);
    const std::string shown = ui().time->text;
    // The text is a space and two more characters. stoi skips the leading space, so the number can
    // be compared with the unscaled time rounded to the nearest second.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], ' ');
    EXPECT_EQ(std::stoi(shown), static_cast<int>(std::lround(engine.time().unscaledTime())));
}

}  // namespace

namespace {

// The start scene's loading bar: the world's load, its set-up and a last grace second make a
// third of the bar each, and the bar's text runs from 00% to 100%.
class LoadingBarTest : public testing_support::PlayedWorldFixture {};

TEST_F(LoadingBarTest, TheBarFillsByThirdsFromNoneToFull) {
    app::GameRun run;
    run.headless = true;
    run.contentDir = CONTENT_DIR;
    run.dataDir = (std::filesystem::path(testing::TempDir()) / "hud-loading-bar").string();
    // Removes data left by an earlier run, so the app starts from an empty store.
    std::filesystem::remove_all(run.dataDir);
    ASSERT_TRUE(app::StartGame(engine, run));
    engine.Step();
    game::GameManager* loader = nullptr;
    // More than one manager may be alive, so the one marked as belonging to the start scene is
    // picked.
    for (game::GameManager* manager : engine.FindObjectsOfType<game::GameManager>())
        if (manager->startScene) loader = manager;
    ASSERT_NE(loader, nullptr);
    // Handles and not plain references, because the start scene is destroyed during the test; the
    // handles then test false, which ends the loop below.
    const engine::Handle<engine::Text> text = loader->loadingText;
    const engine::Handle<engine::Image> bar = loader->loadingSlider;
    ASSERT_TRUE(text && bar);
    std::vector<std::string> texts{text->text};
    float fill = bar->fillAmount;
    bool aThirdOnceLoaded = false;
    // Read after each frame, as the frame's picture shows them.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        // Text and bar belong to the scene that this step may unload, so the text is tested before
        // either is read again. The loop is capped at 720 frames, so a load that never finishes
        // ends in failed checks and not in a hang.
        engine.Step();
        if (!text) break;
        if (texts.back() != text->text) texts.push_back(text->text);
        // The small margin absorbs float rounding; a real step back still fails.
        EXPECT_GE(bar->fillAmount + 1e-6f, fill) << "the bar never goes back";
        fill = bar->fillAmount;
        // Loading is done but the grace delay has not begun, so the fill must be at least one
        // third and still short of two thirds.
        if (loader->isLoadingDone && loader->delayTime == 0.0f && fill >= 0.33f && fill < 0.67f)
            aThirdOnceLoaded = true;
    }
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "00%");
    EXPECT_EQ(texts.back(), "100%") << "full before the start scene goes";
    EXPECT_TRUE(aThirdOnceLoaded) << "a loaded world alone fills a third";
    EXPECT_FALSE(text) << "the start scene unloads itself";
    std::filesystem::remove_all(run.dataDir);
}

}  // namespace
