/*
 * Checks how the level controller picks a level, numbers it, stores progress and chooses the next
 * scene. Tests seed the key-value store or remote config first, then Open a world, since the level
 * is settled by the time Open returns. A win or loss goes in through AdsShowed, and AwaitNextScene
 * then gives the name of the scene that was loaded. Each load brings a new controller, so later
 * checks go through GameManager::Instance again. The last tests fetch a country code from a
 * loopback server and watch the log for warnings.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <climits>
#include <set>
#include <thread>

#include "enemies/Enemy.h"
#include "flow/ScriptsSequenceOrder.h"
#include "platform/audio/AudioListener.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Camera.h"
#include "platform/store/KeyValueStore.h"
#include "services/GameAnalyticsManager.h"
#include "services/InAppReview.h"
#include "services/Settings.h"
#include "services/VexloRemoteConfig.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/WorldScenes.h"
#include "ui/UI.h"

namespace {

using game::GameManager;

class GameManagerTest : public testing_support::WorldSceneFixture {
  protected:
    engine::KeyValueStore& store() { return engine.store(); }
    // The level roots still in the scene after the frame's destructions.
    std::vector<std::string> LiveLevelRoots() const {
        std::vector<std::string> live;
        // The fixed order of names makes the result independent of the order of roots in the
        // scene, so tests can compare whole lists.
        for (const char* name : {"Level 1", "Level 2", "Level 3", "Level 4", "Level 5",
                                 "New Level 1", "New Bonus Level"}) {
            if (engine::GameObject* root = engine.Find(name)) live.push_back(root->name());
        }
        return live;
    }
    std::string Shown() const {
        const game::UI& ui = *game::UI::Instance;
        return ui.thisLevelText->text + "/" + ui.nextLevelText->text;
    }
};

TEST_F(GameManagerTest, FreshInstallInWorldThreePlaysItsFirstLevel) {
    store().SetInt("Coin", 120);
    GameManager& manager = Open(3);

    EXPECT_EQ(manager.level, 1);
    EXPECT_EQ(LiveLevelRoots(), std::vector<std::string>{"Level 1"});
    EXPECT_TRUE(engine.Find("Level 1")->activeSelf());
    // Each world before this one counts four levels: (3 - 1) * 4 + 1 = 9, with 10 as the next.
    EXPECT_EQ(Shown(), "9/10");
    EXPECT_EQ(store().GetInt("World"), 3);
    EXPECT_EQ(store().GetInt("My World"), 3);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(store().GetInt("Visit", -1), 0);
    // The sequencer ran the layer-1 set-up in the first frame.
    EXPECT_EQ(manager.coinWeHave, 120);
    EXPECT_EQ(manager.coinWeHaveSaved, 120);
    EXPECT_EQ(manager.coin, game::UI::Instance->coinText);
    ASSERT_EQ(game::GameAnalyticsManager::v_LevelsProgressions().size(), 1u);
    EXPECT_EQ(game::GameAnalyticsManager::v_LevelsProgressions()[0].state, 0);
    EXPECT_EQ(game::GameAnalyticsManager::v_LevelsProgressions()[0].v_LevelName, "Level 91");
    EXPECT_TRUE(errors.empty());

    // 0.1 s after creation the controller knows the enemies of the level it kept.
    EXPECT_TRUE(manager._enemies.empty());
    engine.Run(6);
    ASSERT_EQ(manager._enemies.size(), 2u);
    for (const auto& enemy : manager._enemies)
        EXPECT_TRUE(enemy->gameObject().IsChildOf(*engine.Find("Level 1")));
}

// The effects volume the player chose holds in every scene from its creation on.
TEST_F(GameManagerTest, TheSavedEffectsVolumeIsAppliedAtCreation) {
    store().SetFloat("FX", 0.25f);
    Open(3);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.25f);
}

TEST_F(GameManagerTest, TheStartSceneControllerLeavesProgressAlone) {
    store().SetInt("Visit", 1);
    store().SetInt("Level Visit", 4);
    engine::GameObject* sequencerObject = nullptr;
    GameManager* created = nullptr;
    {
        // The batch spans the whole build, so the start-scene flag and the five roots are in place
        // before its scope closes and the first frame runs.
        engine::Engine::CreationBatch batch(engine);
        sequencerObject = &Create("Sequencer");
        sequencerObject->AddComponent<game::ScriptsSequenceOrder>();
        auto& manager = Create("GameManager").AddComponent<GameManager>();
        manager.startScene = true;
        // Kept because the singleton is empty after the step, leaving no other way to reach this
        // controller.
        created = &manager;
        for (int level = 1; level <= 5; ++level) {
            engine::GameObject& root = Create("Level " + std::to_string(level));
            root.SetActive(false);
            manager.levels.emplace_back(&root);
        }
    }
    engine.Step();
    EXPECT_FALSE(GameManager::Instance) << "the world scene's controller takes the role";
    const GameManager& manager = *created;
    EXPECT_TRUE(manager.IsFirstInitiateLoaded);
    // With "Visit" at 1 the level comes from "Level Visit".
    EXPECT_EQ(manager.level, 4);
    EXPECT_EQ(store().GetInt("Visit"), 1);
    EXPECT_FALSE(store().HasKey("World"));
    EXPECT_EQ(sequencerObject->GetComponent<game::ScriptsSequenceOrder>()->MaxInvokeCount, 0);
    EXPECT_EQ(LiveLevelRoots(), std::vector<std::string>{"Level 4"});
}

// One row of saved progress and remote values with the level it should lead to. The stored and
// played levels differ where a level is skipped or limited.
struct LevelChoice {
    const char* name;
    int world;
    int storedLevel;
    const char* ftue;
    const char* bonusLevels;
    int playedLevel;
    const char* activeRoot;
    const char* shown;
    bool bonus;  // decided before an out-of-range level is limited to 5
};

class LevelChoiceTest : public GameManagerTest,
                        public ::testing::WithParamInterface<LevelChoice> {};

TEST_P(LevelChoiceTest, PicksAndNumbersTheLevel) {
    const LevelChoice& choice = GetParam();
    store().SetInt("Level", choice.storedLevel);
    // Both values are set before Open, because the choice is already made when it returns.
    game::VexloRemoteConfig::SetFetchedValue("FTUE", choice.ftue);
    game::VexloRemoteConfig::SetFetchedValue("BonusLevels", choice.bonusLevels);
    GameManager& manager = Open(choice.world);

    EXPECT_EQ(manager.level, choice.playedLevel);
    EXPECT_EQ(manager.bonus, choice.bonus);
    EXPECT_EQ(LiveLevelRoots(), std::vector<std::string>{choice.activeRoot});
    EXPECT_EQ(Shown(), choice.shown);
    // The shared scenery goes when level 5 is played, bonus or not.
    EXPECT_EQ(engine.Find("World Objects") != nullptr, choice.playedLevel != 5);
    // The bonus level is seen wider.
    EXPECT_EQ(engine::Camera::Main(engine)->fieldOfView, choice.bonus ? 55.0f : 60.0f);
    // The store's review prompt is asked for in level 2 only.
    engine.Run(2);
    // Rows that play another level expect 0, so the count must start from zero in every case.
    EXPECT_EQ(game::InAppReview::launched(), choice.playedLevel == 2 ? 1 : 0);
    EXPECT_FALSE(manager._playReviewInfo.has_value());
}

// The number shown is four per earlier world plus the played level less one, and at least 1. World
// 2 playing level 3 gives 4 + 2 = 6, and world 4 playing level 5 gives 12 + 4 = 16. "FTUE" keeps
// stored level 2 only in world 1; in world 2 it still becomes level 3. Stored level 9 plays level
// 5 but is no bonus, as 9 was judged before the limit, so the view stays at 60.
INSTANTIATE_TEST_SUITE_P(
    Progress, LevelChoiceTest,
    ::testing::Values(
        LevelChoice{"World2Level2WithFtue", 2, 2, "1", "0", 3, "Level 3", "6/7", false},
        LevelChoice{"World1Level2WithFtue", 1, 2, "1", "0", 2, "Level 2", "1/2", false},
        LevelChoice{"World1Level2WithoutFtue", 1, 2, "0", "0", 3, "Level 3", "2/3", false},
        LevelChoice{"World1Level1WithFtue", 1, 1, "1", "0", 1, "New Level 1", "1/2", false},
        LevelChoice{"World1Level1WithoutFtue", 1, 1, "0", "0", 1, "Level 1", "1/2", false},
        LevelChoice{"World4Level5WithBonusLevels", 4, 5, "1", "1", 5, "New Bonus Level", "16/17",
                    true},
        LevelChoice{"World4Level5WithoutBonusLevels", 4, 5, "1", "0", 5, "Level 5", "16/17", true},
        LevelChoice{"World4Level9OutOfRange", 4, 9, "0", "0", 5, "Level 5", "16/17", false}),
    testing_support::CaseName());

// One finished level: where the player stood, whether it was won, then the level stored and the
// scene loaded afterwards.
struct Advance {
    const char* name;
    int world;
    int storedLevel;
    bool won;
    int nextStoredLevel;
    const char* loaded;
};

class AdvanceTest : public GameManagerTest, public ::testing::WithParamInterface<Advance> {};

TEST_P(AdvanceTest, StoresTheNextLevelAndLoadsItsWorld) {
    const Advance& advance = GetParam();
    store().SetInt("Level", advance.storedLevel);
    // The controller is used only within this statement, as the scene change below replaces it.
    Open(advance.world).AdsShowed(advance.won);

    EXPECT_EQ(AwaitNextScene(), advance.loaded);
    EXPECT_EQ(engine.scenes().size(), 2u) << "the persistent scene and the loaded one";
    EXPECT_EQ(store().GetInt("Level"), advance.nextStoredLevel);
    EXPECT_EQ(store().GetInt("Max32"), 0);
}

// A win below level 5 adds one and stays in the world. A win at level 5 stores level 1 and moves
// to the next world, so 2 leads to "World3V1". A loss keeps the level and loads the same world
// again.
INSTANTIATE_TEST_SUITE_P(Progress, AdvanceTest,
                         ::testing::Values(Advance{"World2Level1Won", 2, 1, true, 2, "World2V1"},
                                           Advance{"World2Level3Won", 2, 3, true, 4, "World2V1"},
                                           Advance{"World2LastLevelWon", 2, 5, true, 1, "World3V1"},
                                           Advance{"World7LastLevelWon", 7, 5, true, 1, "World8V1"},
                                           Advance{"World2Level4Lost", 2, 4, false, 4, "World2V1"}),
                         testing_support::CaseName());

// A level advance changes scene: the new level's controller is created while the old scene
// goes, and must hook into the new scene's sequencer and HUD, not the old ones.
TEST_F(GameManagerTest, AfterALevelAdvanceTheNewLevelRunsOnTheNewScenesSingletons) {
    store().SetInt("Level", 2);
    Open(2).AdsShowed(true);
    ASSERT_EQ(AwaitNextScene(), "World2V1");
    // The sequencer does its set-up in the new scene's first frame, so the coin text is checked
    // only after this step.
    engine.Step();
    GameManager& next = *GameManager::Instance;
    // Addresses of the scenes are compared, since both scenes have the same name and a name could
    // not tell them apart.
    EXPECT_EQ(&game::ScriptsSequenceOrder::Instance->gameObject().scene(),
              &next.gameObject().scene());
    EXPECT_TRUE(next.coin) << "the first-frame set-up ran from the new scene's sequencer";
    EXPECT_EQ(next.coin, game::UI::Instance->coinText);
}

// Saved and authored numbers may be any int: the level is held to 1..5 and every sum to the int
// range, so no extreme overflows (the sanitizer build traps on one).
TEST_F(GameManagerTest, ExtremeSavedNumbersKeepTheLevelArithmeticInRange) {
    store().SetInt("Level", INT_MIN);
    GameManager& manager = Open(2);
    EXPECT_EQ(manager.level, 1);
    // Level 1 of world 2 is (2 - 1) * 4 + 1 = 5.
    EXPECT_EQ(Shown(), "5/6");

    // Written after opening, because the aim is the step to the next world: level 5 is the last,
    // so NextLevel has to go past INT_MAX.
    manager.world = INT_MAX;
    manager.level = 5;
    manager.NextLevel();
    EXPECT_EQ(store().GetInt("Level"), 1);
    // Which world loads is left open; it matters only that some scene does.
    EXPECT_NE(AwaitNextScene(), "");
}

TEST_F(GameManagerTest, AnEndlessCountAtTheTopOfTheIntRangeStaysThere) {
    store().SetInt("Max32", 1);
    store().SetInt("LevelText32", INT_MAX);
    Open(2).AdsShowed(true);
    // The second number would be one more than the first, but it is held at INT_MAX as well.
    EXPECT_EQ(Shown(), "2147483647/2147483647");
    AwaitNextScene();
    EXPECT_EQ(store().GetInt("LevelText32"), INT_MAX);
}

TEST_F(GameManagerTest, WinningTheLastWorldSwitchesToEndlessRandomLevels) {
    store().SetInt("Level", 5);
    Open(8).AdsShowed(true);

    const std::string loaded = AwaitNextScene();
    // The world is drawn at random, so only the shape of the name can be checked.
    EXPECT_TRUE(loaded.starts_with("World") && loaded.ends_with("V1")) << loaded;
    EXPECT_EQ(store().GetInt("Max32"), 1);
    // Level 2 is never stored by this draw.
    EXPECT_TRUE(std::set<int>({1, 3, 4}).count(store().GetInt("Level")));
    EXPECT_EQ(store().GetInt("LevelText32"), 34);

    // The random world shows the endless numbering and plays level 3 or 4.
    engine.Step();
    GameManager& next = *GameManager::Instance;
    EXPECT_TRUE(next.maxLevel);
    // Level 2 is accepted in world 1 alone, where a stored level can be played without the usual
    // skip.
    EXPECT_TRUE(next.level == 3 || next.level == 4 || (next.level == 2 && next.world == 1));
    EXPECT_EQ(Shown(), "34/35");
    EXPECT_EQ(next.levelNum, 0);

    // A second win shows that the endless count goes on by one, from 34 to 35, whichever world and
    // level were drawn.
    next.AdsShowed(true);
    AwaitNextScene();
    engine.Step();
    EXPECT_EQ(store().GetInt("LevelText32"), 35);
    EXPECT_EQ(Shown(), "35/36");
}

TEST_F(GameManagerTest, VisitToASpecialWorldReturnsToTheOwnWorld) {
    // Opening a regular world first records 3 as "My World", the place the visit has to return to.
    Open(3);
    GameManager& visit = Open("BossWorld");
    EXPECT_EQ(store().GetInt("Visit"), 1);
    EXPECT_EQ(store().GetInt("VisitS"), 1);
    EXPECT_EQ(store().GetString("SpecialWorld"), "BossWorld");
    EXPECT_EQ(store().GetInt("My World"), 3);
    EXPECT_EQ(visit.level, 1);

    // During a visit a win moves "Level Visit" and stays in the special world.
    visit.AdsShowed(true);
    EXPECT_EQ(store().GetInt("Level Visit"), 2);
    EXPECT_EQ(AwaitNextScene(), "BossWorld") << "the visit's next level, loaded over frames";

    store().SetInt("Level Visit", 5);
    // The world is opened again so that a new controller starts from the stored 5. Winning the
    // last level ends the visit, clears both flags and sets "Level Visit" back to 1.
    Open("BossWorld").AdsShowed(true);
    EXPECT_EQ(AwaitNextScene(), "World3V1");
    EXPECT_EQ(store().GetInt("Visit"), 0);
    EXPECT_EQ(store().GetInt("VisitS"), 0);
    EXPECT_EQ(store().GetInt("Level Visit"), 1);
    EXPECT_EQ(GameManager::Instance->world, 3);
    EXPECT_EQ(store().GetInt("My World"), 3);
}

TEST_F(GameManagerTest, RestartReloadsTheSameSceneWithoutChangingProgress) {
    store().SetInt("Level", 3);
    Open(5);
    engine.Step();  // the first frame's writes are committed
    // A copy of the whole store, so any key that Restart adds, drops or changes makes the
    // comparison fail.
    const auto before = store().values();
    GameManager::Instance->Restart();
    EXPECT_EQ(store().values(), before);
    EXPECT_EQ(AwaitNextScene(), "World5V1");
    EXPECT_EQ(GameManager::Instance->level, 3);

    // With a visit under way, Restart follows "SpecialWorld" and no longer the regular world that
    // is open.
    store().SetInt("Visit", 1);
    store().SetString("SpecialWorld", "BossWorld");
    GameManager::Instance->Restart();
    EXPECT_EQ(AwaitNextScene(), "BossWorld");
}

TEST_F(GameManagerTest, BossCollectionButtonsSetTheWorldToPlay) {
    store().SetInt("Level", 4);
    store().SetInt("Max32", 1);
    // The button writes progress at once, but "My World" stays 5 until world 2 is created and
    // records itself.
    Open(5).ReDefiance(2, true);
    EXPECT_EQ(store().GetInt("Visit"), 1);
    EXPECT_EQ(store().GetInt("Level"), 1);
    EXPECT_EQ(store().GetInt("Max32"), 0);
    EXPECT_EQ(store().GetInt("My World"), 5);
    EXPECT_EQ(AwaitNextScene(), "World2V1");
    // A regular world clears the visit at creation: play goes on in world 2 from level 1.
    EXPECT_EQ(store().GetInt("Visit"), 0);
    EXPECT_EQ(store().GetInt("My World"), 2);
    EXPECT_EQ(GameManager::Instance->level, 1);

    store().SetInt("Level", 3);
    // The stored 3 is dropped: going back to a world starts it at level 1.
    GameManager::Instance->BackToWorld(6);
    EXPECT_EQ(AwaitNextScene(), "World6V1");
    EXPECT_EQ(GameManager::Instance->level, 1);

    GameManager::Instance->PlaySpecialWorld("BossWorld");
    EXPECT_EQ(AwaitNextScene(), "BossWorld");
    EXPECT_EQ(store().GetInt("Level Visit"), 1);
}

// The country code request against a local geolocation service.
class CountryCodeTest : public GameManagerTest {
  protected:
    // Called before Open, so that the address and the client are there when the controller asks.
    // The handler holds its own copy of the body, because it answers after this function has
    // returned.
    void Serve(std::string body) {
        server.routes().Get("/json", [body](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "application/json");
        });
        server.Start();
        game::Settings::Set("geolocationUrl", server.Url("/json"));
        engine.AddSystem<engine::HttpClient>();
    }
    // The listener captures this fixture, so it must be removed before the fixture's members go.
    ~CountryCodeTest() override { engine::Log::RemoveListener(listener); }
    // Runs frames until the answer came, waiting for it between frames.
    void AwaitCountryCode(GameManager& manager) {
        // "NoCountry" is the value until an answer arrives. The limit of 10 frames ends the loop
        // when none does, and the caller's check then fails instead of hanging.
        for (int frame = 0; frame < 10 && manager.countryCode == "NoCountry"; ++frame) {
            engine.GetSystem<engine::HttpClient>()->WaitForAnswers();
            engine.Step();
        }
    }
    // Declared ahead of the listener, which appends to it: members are built in order, so the list
    // exists before the first line can arrive.
    std::vector<std::string> warnings;
    testing_support::LoopbackServer server;
    int listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
};

// No endpoint is how the game ships: the default country at once, and no warning on every start.
TEST_F(CountryCodeTest, WithoutAnEndpointTheCountryIsDefaultAtOnceAndQuietly) {
    // The scene is loaded and stepped by hand so that the subscription falls between the first and
    // second frames; the single call counted below comes after it.
    scenes.LoadScene(3);
    engine.Step();
    int raised = 0;
    GameManager::Instance->onCountryCodeFetchResult.Subscribe([&] { ++raised; });
    engine.Step();
    EXPECT_EQ(GameManager::Instance->countryCode, "default");
    EXPECT_EQ(raised, 1);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(CountryCodeTest, TakesTheCountryFromTheAnswer) {
    Serve(R"({"status":"success","countryCode":"FR"})");
    GameManager& manager = Open(3);
    AwaitCountryCode(manager);
    EXPECT_EQ(manager.countryCode, "FR");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(CountryCodeTest, AnAnswerWithoutACountryFallsBackToDefault) {
    Serve(R"({"status":"fail"})");
    GameManager& manager = Open(3);
    AwaitCountryCode(manager);
    EXPECT_EQ(manager.countryCode, "default");
    // The fallback is reported exactly once, unlike the case with no endpoint, which stays quiet.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("An error happened when trying to get country code : "));
}

}  // namespace
