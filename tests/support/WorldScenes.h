#pragma once

#include <string>
#include <vector>

#include "enemies/EnemiesParent.h"
#include "enemies/Enemy.h"
#include "flow/GameManager.h"
#include "flow/SceneLoader.h"
#include "flow/ScriptsSequenceOrder.h"
#include "hero/Player.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "remote/ABTestHandler.h"
#include "remote/AirGameVersionManager.h"
#include "services/GameAnalyticsManager.h"
#include "services/Settings.h"
#include "services/VexloRemoteConfig.h"
#include "ui/Haptics.h"
#include "ui/UI.h"
#include "webs/WebBall.h"

namespace testing_support {

// The build's scene list of the fixtures: the start scene, worlds 1 to 8, one special world.
inline std::vector<std::string> FixtureBuildList() {
    std::vector<std::string> names{"Start"};
    for (int world = 1; world <= 8; ++world)
        names.push_back("World" + std::to_string(world) + "V1");
    names.push_back("BossWorld");
    return names;
}

// Builds a world scene in code: the sequencer, a HUD, the level controller with five level
// roots (each holding two enemy groups) plus the replacement first and bonus levels, the
// switches and the hero with its hand points.
class WorldSceneBuilder {
  public:
    static constexpr int kSpecialWorld = 9;

    static engine::Scene& Build(engine::Engine& engine, const std::string& name, int buildIndex) {
        engine::Scene& scene = engine.CreateScene(name, buildIndex);
        engine.SetActiveScene(scene);
        engine::Engine::CreationBatch batch(engine);
        scene.CreateObject("Sequencer").AddComponent<game::ScriptsSequenceOrder>();
        scene.CreateObject("Switches").AddComponent<game::ABTestHandler>();
        BuildHud(scene);

        engine::GameObject& managerObject = scene.CreateObject("GameManager");
        auto& manager = managerObject.AddComponent<game::GameManager>();
        manager.sceneName = name;
        manager.IsInSpecialWorld = buildIndex == kSpecialWorld;
        manager.world = manager.IsInSpecialWorld ? 1 : buildIndex;
        for (int level = 1; level <= 5; ++level)
            manager.levels.emplace_back(&LevelRoot(scene, "Level " + std::to_string(level)));
        manager.newLevel1 = &LevelRoot(scene, "New Level 1");
        manager.newBonusLevel = &LevelRoot(scene, "New Bonus Level");
        manager.worldObjects = &scene.CreateObject("World Objects");

        BuildHero(scene);
        return scene;
    }

  private:
    static engine::GameObject& LevelRoot(engine::Scene& scene, const std::string& name) {
        engine::GameObject& root = scene.CreateObject(name);
        root.SetActive(false);
        for (int stop = 1; stop <= 2; ++stop) {
            engine::GameObject& group =
                scene.CreateObject("Enemies " + std::to_string(stop), &root);
            group.AddComponent<game::EnemiesParent>().num = 3 - stop;  // out of order on purpose
            scene.CreateObject("Enemy", &group).AddComponent<game::Enemy>();
        }
        return root;
    }

    static void BuildHud(engine::Scene& scene) {
        engine::GameObject& canvas = scene.CreateObject("Canvas");
        auto& ui = canvas.AddComponent<game::UI>();
        ui.thisLevelText = &scene.CreateObject("This Level", &canvas).AddComponent<game::Text>();
        ui.nextLevelText = &scene.CreateObject("Next Level", &canvas).AddComponent<game::Text>();
        ui.coinText = &scene.CreateObject("Coins", &canvas).AddComponent<game::Text>();
        ui.levelSlider = &scene.CreateObject("Level Bar", &canvas).AddComponent<game::Image>();
        engine::GameObject& winPanel = scene.CreateObject("Win Panel", &canvas);
        winPanel.SetActive(false);
        ui.winPanel = &winPanel;
    }

    static void BuildHero(engine::Scene& scene) {
        scene.CreateObject("Main Camera").SetTag("MainCamera");
        engine::GameObject& hero = scene.CreateObject("Player");
        hero.SetTag("Player");
        auto& player = hero.AddComponent<game::Player>();
        auto& hands = hero.AddComponent<engine::Animator>();
        hands.SetController(engine::AnimatorController::LoadFromFile(
            std::string(CONTENT_DIR) + "/animation/controllers/Hands.json"));
        player.anim = &hands;
        auto point = [&](const char* name, glm::vec3 position) {
            engine::GameObject& object = scene.CreateObject(name, &hero);
            object.transform().SetLocalPosition(position);
            return engine::Handle<engine::GameObject>(&object);
        };
        player.hands = point("Hands", {0.0f, -0.3f, 0.5f});
        player.leftHand = point("Left Hand", {-0.3f, -0.3f, 0.5f});
        player.rightHand = point("Right Hand", {0.3f, -0.3f, 0.5f});
        player.handPoint = point("Hand Point", {0.3f, -0.3f, 0.5f});
        player.ballLeftPoint = point("Ball Left", {-0.3f, -0.2f, 0.6f});
        player.ballRightPoint = point("Ball Right", {0.3f, -0.2f, 0.6f});
        player.holdPoint = point("Hold Point", {0.0f, -0.2f, 0.8f});
        player.webBall = game::Template([](engine::Scene& into) -> engine::GameObject& {
            engine::GameObject& ball = into.CreateObject("Web Ball");
            ball.AddComponent<game::WebBall>();
            return ball;
        });
        player.chargeFx = game::Template([](engine::Scene& into) -> engine::GameObject& {
            return into.CreateObject("Charge Effect");
        });
    }
};

// Loads the fixture world scenes in place of every loaded scene, at the end of the frame.
class WorldSceneLoader : public game::SceneLoader {
  public:
    explicit WorldSceneLoader(engine::Engine& engine,
                              std::vector<std::string> names = FixtureBuildList())
        : engine_(engine), names_(std::move(names)) {}

    int sceneCountInBuildSettings() const override { return static_cast<int>(names_.size()); }
    std::string GetSceneNameByBuildIndex(int buildIndex) const override {
        return buildIndex >= 0 && buildIndex < sceneCountInBuildSettings() ? names_[buildIndex]
                                                                           : std::string();
    }
    void LoadScene(int buildIndex) override {
        loads.push_back(GetSceneNameByBuildIndex(buildIndex));
        engine_.AtEndOfFrame([this, buildIndex] { Replace(buildIndex); });
    }
    void LoadScene(std::string_view name) override { LoadScene(IndexOf(name)); }
    void LoadSceneAsync(std::string_view name) override { LoadScene(IndexOf(name)); }

    // Replaces every loaded scene with the one at `buildIndex` now.
    void Replace(int buildIndex) {
        for (const auto& scene : engine_.scenes()) {
            if (scene.get() != &engine_.persistentScene()) engine_.UnloadScene(*scene);
        }
        WorldSceneBuilder::Build(engine_, GetSceneNameByBuildIndex(buildIndex), buildIndex);
    }

    std::vector<std::string> loads;  // names of the scenes requested, in order

  private:
    int IndexOf(std::string_view name) const {
        for (int index = 0; index < sceneCountInBuildSettings(); ++index) {
            if (names_[index] == name) return index;
        }
        return -1;
    }

    engine::Engine& engine_;
    std::vector<std::string> names_;
};

// Static state of the game that outlives scenes, reset so each test starts as a fresh install.
inline void ResetGameStatics() {
    game::VexloRemoteConfig::Clear();
    game::Settings::Clear();
    game::GameAnalyticsManager::v_LevelsProgressions.clear();
    game::AirGameVersionManager::OnCache = false;
    game::AirGameVersionManager::GameVersion = 0;
    game::Haptics::Reset();
    game::InAppReview::Reset();
}

}  // namespace testing_support
