#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "enemies/EnemiesParent.h"
#include "flow/GameManager.h"
#include "hero/Player.h"
#include "meta/Skin.h"
#include "people/PeopleFall.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "props/ButtonHandler.h"
#include "props/FallingManager.h"
#include "props/GlassBoxHandler.h"
#include "props/LeverHandler.h"
#include "remote/AirGameVersionManager.h"
#include "remote/RemoteConfigueManager.h"
#include "services/VexloRemoteConfig.h"
#include "support/WorldScenes.h"

namespace {

using game::GameManager;

// A bonus level is won by a chest pulled in, or by the end of its civilians' run: the burning
// building's once its last civilian has fallen, the falling level's once every drifting one is
// caught.
bool HasAWayToWin(const engine::GameObject& root) {
    for (const game::Skin* pickup : root.GetComponentsInChildren<game::Skin>(true))
        if (pickup->chest) return true;
    for (const game::FallingManager* run :
         root.GetComponentsInChildren<game::FallingManager>(true)) {
        const bool drifting = run->falling && run->peoplePoints &&
                              run->peoplePoints->childCount() > 0 && !run->people.empty();
        const bool burning =
            !run->falling &&
            !run->gameObject().GetComponentsInChildren<game::PeopleFall>(true).empty();
        if (drifting || burning) return true;
    }
    return false;
}

// The game's own world scenes, as the build lists them, in an engine with the physics world the
// game starts with (the scenes author colliders).
class WorldContentTest : public testing_support::EngineFixture {
  protected:
    WorldContentTest() {
        app::RegisterGameComponents(CONTENT_DIR);
        engine.AddSystem<engine::PhysicsWorld>();
    }
    engine::SceneManager& scenes = engine.AddSystem<engine::SceneManager>(engine, CONTENT_DIR);
};

// Every world loads without a logged error, in each of its five levels, with the first-time and
// bonus levels switched on as their remote defaults are: the controller keeps the right root and
// the hero finds its stop groups.
TEST_F(WorldContentTest, EveryWorldLoadsEachOfItsLevelsCleanly) {
    game::VexloRemoteConfig::SetFetchedValue("FTUE", "1");
    game::VexloRemoteConfig::SetFetchedValue("BonusLevels", "1");
    for (int world = 1; world <= 8; ++world) {
        const std::string name = "World" + std::to_string(world) + "V1";
        ASSERT_NE(scenes.FindBuildScene(name), nullptr) << name;
        EXPECT_EQ(scenes.FindBuildScene(name)->buildIndex, world) << name;
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE(name + " level " + std::to_string(level));
            engine.store().SetInt("Level", level);
            scenes.LoadScene(name);
            engine.Run(3);  // creation, first frame, the hero's delayed set-up

            const GameManager& manager = *GameManager::Instance;
            EXPECT_EQ(manager.world, world);
            EXPECT_EQ(manager.sceneName, name);
            const int played = level == 2 && world != 1 ? 3 : level;
            EXPECT_EQ(manager.level, played);
            const char* kept = played == 5                 ? "New Bonus Level"
                               : played == 1 && world == 1 ? "New Level 1"
                                                           : nullptr;
            const std::string root = kept ? kept : "Level " + std::to_string(played);
            ASSERT_TRUE(manager.levels[played - 1]);
            EXPECT_EQ(manager.levels[played - 1]->name(), root);
            EXPECT_TRUE(manager.levels[played - 1]->activeSelf());

            const game::Player& player = *game::Player::Instance;
            EXPECT_TRUE(player.gameStarted);
            // The bonus level's run needs no enemies; any it has are switched off.
            if (played != 5) {
                ASSERT_FALSE(player.enemies.empty());
            }
            for (const auto& group : player.enemies) {
                ASSERT_TRUE(group) << "stop numbers leave no gap";
                EXPECT_TRUE(group->IsChildOf(*manager.levels[played - 1]));
                EXPECT_EQ(group->activeSelf(), played != 5);
            }
            EXPECT_EQ(engine.store().GetInt("World"), world);
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Both first-time and bonus-level switches, on and off.
struct Switches {
    const char* name;
    const char* ftue;
    const char* bonusLevels;
};

class WorldSwitchesTest : public WorldContentTest, public testing::WithParamInterface<Switches> {};

// Every level of every world, under each setting of the switches, loads without a logged error
// (a dangling reference or a missing template is one), numbers its stops 1, 2, 3 ... without a
// gap, and, where it is a fight, has enemies to fight and a helicopter to win it by; a bonus
// level has a way to win.
TEST_P(WorldSwitchesTest, EveryLevelLoadsWholeWithItsStopsAndItsWayOut) {
    game::VexloRemoteConfig::SetFetchedValue("FTUE", GetParam().ftue);
    game::VexloRemoteConfig::SetFetchedValue("BonusLevels", GetParam().bonusLevels);
    for (int world = 1; world <= 8; ++world) {
        for (int level = 1; level <= 5; ++level) {
            const std::string where =
                "world " + std::to_string(world) + " level " + std::to_string(level);
            SCOPED_TRACE(where);
            engine.store().SetInt("Level", level);
            scenes.LoadScene("World" + std::to_string(world) + "V1");
            engine.Run(3);
            EXPECT_TRUE(errors.empty()) << errors.front();
            errors.clear();

            const GameManager& manager = *GameManager::Instance;
            const engine::GameObject* root = manager.levels[manager.level - 1].Get();
            ASSERT_TRUE(root);
            std::vector<int> stops;
            for (const game::EnemiesParent* group :
                 root->GetComponentsInChildren<game::EnemiesParent>(true))
                stops.push_back(group->num);
            std::sort(stops.begin(), stops.end());
            for (size_t i = 0; i < stops.size(); ++i)
                EXPECT_EQ(stops[i], int(i) + 1) << "stop numbers run from 1 without a gap";
            if (manager.bonus) {
                EXPECT_TRUE(HasAWayToWin(*root)) << "a bonus level needs a way to win";
                continue;
            }
            EXPECT_FALSE(stops.empty()) << "a fight needs a stop";
            const auto helicopters = engine.FindGameObjectsWithTag("Helicopter");
            EXPECT_TRUE(std::any_of(
                helicopters.begin(), helicopters.end(),
                [&](const engine::GameObject* helicopter) { return helicopter->IsChildOf(*root); }))
                << "a fight level is won on its helicopter";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, WorldSwitchesTest,
                         testing::Values(Switches{"FirstTimeAndBonusLevelsOn", "1", "1"},
                                         Switches{"FirstTimeOnBonusLevelsOff", "1", "0"},
                                         Switches{"FirstTimeOffBonusLevelsOn", "0", "1"},
                                         Switches{"FirstTimeAndBonusLevelsOff", "0", "0"}),
                         [](const testing::TestParamInfo<Switches>& info) {
                             return std::string(info.param.name);
                         });

// The check above tells a bonus level with a way to win from one without: the world's shared
// burning building and falling level have one, a plain street root (a fixture with neither a chest
// nor civilians) has none.
TEST_F(WorldContentTest, ABonusLevelWithoutAWayToWinIsTold) {
    scenes.LoadScene("World1V1");
    engine.Run(3);
    for (const char* name : {"BonusLevel", "FallingBonusLevel", "Level"}) {
        SCOPED_TRACE(name);
        std::string error;
        engine::GameObject* root =
            scenes.Instantiate(engine::TemplateRef(name, scenes.content().Template(name, error)));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(HasAWayToWin(*root), std::string(name) != "Level");
    }
}

// A bonus level's camera is framed by one of its props for its world; two would fight over it,
// the last to start winning. Each bonus level, either way the switch stands, has at most one.
TEST_F(WorldContentTest, EachBonusLevelHasAtMostOnePropThatFramesIt) {
    for (const char* bonusLevels : {"1", "0"}) {
        game::VexloRemoteConfig::SetFetchedValue("BonusLevels", bonusLevels);
        for (int world = 1; world <= 8; ++world) {
            SCOPED_TRACE("world " + std::to_string(world) + ", BonusLevels " + bonusLevels);
            engine.store().SetInt("Level", 5);
            scenes.LoadScene("World" + std::to_string(world) + "V1");
            engine.Run(3);
            const bool buttonsFrame = world == 5 || world == 6 || world == 8;
            const bool leversFrame = world == 5 || world == 8;
            const size_t framing =
                engine.FindObjectsOfType<game::GlassBoxHandler>().size() +
                (buttonsFrame ? engine.FindObjectsOfType<game::ButtonHandler>().size() : 0) +
                (leversFrame ? engine.FindObjectsOfType<game::LeverHandler>().size() : 0);
            EXPECT_LE(framing, 1u);
        }
    }
}

// The start scene holds the remote value registry with the switch defaults and the game version.
TEST_F(WorldContentTest, TheStartSceneRegistersTheRemoteDefaults) {
    scenes.LoadScene("Start");
    engine.Step();
    ASSERT_TRUE(game::AirGameVersionManager::Instance);
    ASSERT_TRUE(game::RemoteConfigueManager::Instance);
    EXPECT_EQ(game::RemoteConfigueManager::Instance->airValues.at("FTUE").value.ToString(), "1");
    EXPECT_EQ(game::AirGameVersionManager::currentGameVersionScenesCount(engine), 9);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
