/*
 * Checks the path of a remote value from its registered default, through a fetch, to the answer
 * game code reads by key, and the life of the game-version manager that registers alongside the
 * switches. The registry holds keys with their defaults, while VexloRemoteConfig answers look-ups,
 * so a default shows there only once the registry has run its fetch. A second group writes its own
 * scene list and checks how scenes are sorted into versions. The last tests cover a duplicate
 * manager and a reload of the start scene, where destruction and replacement need an engine step
 * to take effect.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "remote/AirGameVersionManager.h"
#include "remote/RemoteConfigueManager.h"
#include "services/VexloRemoteConfig.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "support/WorldScenes.h"

namespace {

using game::AirGameVersionManager;
using game::RemoteConfigueManager;
using game::VexloRemoteConfig;

class RemoteValuesTest : public testing_support::WorldSceneFixture {
  protected:
    // A start scene holding the registry and the game-version manager.
    RemoteConfigueManager& CreateStartScene() {
        // Both components are created in one batch, which ends when the function returns, so
        // neither runs its creation while the other is still missing.
        engine::Engine::CreationBatch batch(engine);
        auto& registry = Create("Remote").AddComponent<RemoteConfigueManager>();
        Create("Game Version").AddComponent<AirGameVersionManager>();
        return registry;
    }
};

TEST_F(RemoteValuesTest, SwitchDefaultsAnswerUntilAFetchedValueReplacesThem) {
    RemoteConfigueManager& registry = CreateStartScene();
    // Registering a default is not enough to make it answer: before the fetch the look-up still
    // gives empty text.
    EXPECT_EQ(VexloRemoteConfig::GetValueByKey("FTUE").ToString(), "");

    int finished = 0;
    AirGameVersionManager::onAirGameVersionManagerFinishFetching.Clear();
    AirGameVersionManager::onAirGameVersionManagerFinishFetching.Subscribe([&] { ++finished; });
    // Only this key gets a fetched value. After the fetch FTUE therefore answers its default "1"
    // and ImprovedHaptics its default "0", while BossRedesign answers the fetched "1".
    VexloRemoteConfig::SetFetchedValue("BossRedesign", "1");
    registry.FetchConfigValues();

    EXPECT_EQ(VexloRemoteConfig::GetValueByKey("FTUE").ToString(), "1");
    EXPECT_EQ(VexloRemoteConfig::GetValueByKey("ImprovedHaptics").ToString(), "0");
    EXPECT_EQ(VexloRemoteConfig::GetValueByKey("BossRedesign").ToString(), "1");
    EXPECT_EQ(VexloRemoteConfig::GetValueByKey("Never registered").ToString(), "");
    EXPECT_EQ(registry.airValues.at("BossRedesign").value.ToString(), "1");
    EXPECT_EQ(finished, 1) << "the game-version value's callback announces the end of the fetch";
    // The event is static and the subscriber holds a reference to the local counter, so it must be
    // cleared before the counter goes out of scope.
    AirGameVersionManager::onAirGameVersionManagerFinishFetching.Clear();
}

TEST_F(RemoteValuesTest, ASecondRegistrationOfAKeyIsRefused) {
    auto& registry = Create("Remote").AddComponent<RemoteConfigueManager>();
    registry.AddAirValue("Color", {3, nullptr});
    registry.AddAirValue("Color", {5, nullptr});
    // The first registration wins: 3 stays, 5 is dropped, and the refusal is logged as an error.
    EXPECT_EQ(registry.airValues.at("Color").value.ToString(), "3");
    EXPECT_EQ(errors, std::vector<std::string>{
                          "RemoteConfigueManager: the key Color is already registered"});
}

// A build whose scene list names versions by suffix; build indices need not follow file order.
class SceneListTest : public testing_support::EngineFixture {
  protected:
    SceneListTest() {
        std::ofstream(folder / "scenes.json") << R"({ "scenes": [
            { "buildIndex": 3, "name": "DesertV1" }, { "buildIndex": 0, "name": "Start" },
            { "buildIndex": 1, "name": "Forest V1" }, { "buildIndex": 2, "name": "Forest V2" },
            { "buildIndex": 4, "name": "Menu" } ] })";
        // The list has to be on disk before the scene manager gets the folder. The temporary
        // stream above closes at the end of its statement, so the text is complete by now.
        engine.AddSystem<engine::SceneManager>(engine, folder.path().string());
    }
    const testing_support::TempFolder folder;
};

TEST_F(SceneListTest, SceneListsFollowTheVersionSuffixes) {
    // The look-ups build the lists on demand, before any manager exists.
    EXPECT_EQ(AirGameVersionManager::currentGameVersionScenesCount(engine), 3);
    // In build order the scenes are Start 0, Forest V1 1, Forest V2 2, DesertV1 3 and Menu 4.
    // Start opens both lists, the suffix counts with or without a space before it, and Menu, which
    // has none, is in neither.
    EXPECT_EQ(AirGameVersionManager::GameVersionsScenes(),
              (std::vector<std::vector<int>>{{0, 1, 3}, {0, 2}}));
    EXPECT_EQ(AirGameVersionManager::GetIndexCurrentGameVersionSceneByIndex(engine, 1), 1);
    EXPECT_EQ(AirGameVersionManager::GetIndexCurrentGameVersionSceneByIndex(engine, 2), 3);
    // Position 3 is one past the end of {0, 1, 3} and gives 0, the start scene.
    EXPECT_EQ(AirGameVersionManager::GetIndexCurrentGameVersionSceneByIndex(engine, 3), 0);
}

TEST_F(RemoteValuesTest, ASecondGameVersionManagerDestroysItselfAndRegistersNothing) {
    RemoteConfigueManager& registry = CreateStartScene();
    // Counted before the second manager exists, so the later comparison shows that it added no
    // key.
    const std::size_t registered = registry.airValues.size();
    engine::GameObject& second = Create("Second");
    second.AddComponent<AirGameVersionManager>();
    engine.Step();
    EXPECT_EQ(engine.Find("Second"), nullptr);
    EXPECT_EQ(registry.airValues.size(), registered);
    EXPECT_EQ(registered, 11u);  // ten switches and the game version
}

// Loading the game's start scene again replaces its managers: the incoming ones must not find
// the outgoing ones still standing and step aside, or none is left.
TEST_F(RemoteValuesTest, TheGameVersionManagerSurvivesAReloadOfTheStartScene) {
    auto& content = engine.AddSystem<engine::SceneManager>(engine, CONTENT_DIR);
    for (int load = 0; load < 2; ++load) {
        content.LoadScene("Start");
        engine.Step();
        ASSERT_TRUE(AirGameVersionManager::Instance) << "load " << load;
        EXPECT_EQ(RemoteConfigueManager::Instance->airValues.size(), 11u) << "load " << load;
        // The survivor must belong to the scene just loaded; an instance left over from the
        // outgoing scene would pass the check above but fail here.
        EXPECT_EQ(&AirGameVersionManager::Instance->gameObject().scene(), &engine.activeScene());
    }
}

}  // namespace
