#pragma once

// Set-ups the game's benchmarks share. Logging is off in each: it is not what is measured.

#include <filesystem>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "app/AutoPlayBot.h"
#include "app/GameRun.h"
#include "app/GameStart.h"
#include "enemies/EnemyLayers.h"
#include "flow/GameManager.h"
#include "flow/ScriptsSequenceOrder.h"
#include "hero/Player.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenSystem.h"

namespace bench {

// A level stop built in code from the game's own templates: the start-up sequencer, a level
// controller that picks no level, the hero at `heroAt` and a street of `streetSize` to stand on.
// Build what the stop holds between the constructor and Begin().
struct Stop {
    engine::Engine engine;
    engine::SceneManager* scenes = nullptr;
    game::GameManager* manager = nullptr;

    explicit Stop(const glm::vec3& heroAt, const glm::vec3& streetSize) {
        engine::Log::SetEnabled(false);
        app::RegisterGameComponents(CONTENT_DIR);
        engine.AddSystem<engine::TweenSystem>(engine);
        game::IgnoreLiveEnemyPartCollisions(engine.AddSystem<engine::PhysicsWorld>());
        scenes = &engine.AddSystem<engine::SceneManager>(engine, CONTENT_DIR);
        engine::Engine::CreationBatch batch(engine);
        engine::Scene& scene = engine.activeScene();
        scene.CreateObject("Sequencer").AddComponent<game::ScriptsSequenceOrder>().CPUDelay = 0;
        // A start-scene controller picks no level.
        manager = &scene.CreateObject("GameManager").AddComponent<game::GameManager>();
        manager->startScene = true;
        engine::GameObject& hero = scene.CreateObject("Hero");
        hero.transform().SetPosition(heroAt);
        hero.AddComponent<game::Player>();
        engine::GameObject& street = scene.CreateObject("Street");
        street.transform().SetPosition({0.0f, -0.5f, 0.0f});
        street.AddComponent<engine::BoxCollider>().size = streetSize;
    }

    engine::TemplateRef Template(const std::string& name) {
        std::string error;
        return engine::TemplateRef(name, scenes->content().Template(name, error));
    }
    engine::GameObject* Place(const std::string& name, const glm::vec3& at,
                              engine::GameObject* parent = nullptr) {
        return scenes->Instantiate(Template(name), at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
    }
    // Creation, the start-up sequence and the first frames; the controller then stays the
    // level's (its loading screen is not wanted here) and the level runs.
    void Begin() {
        engine.Run(3);
        manager->IsFirstInitiateLoaded = false;
        game::GameManager::Instance = manager;
        manager->start = true;
    }
};

// The game through its own start-up, headless, on a fresh data folder of its own, with the
// autoplay bot playing `levels` levels; an empty `scene` opens the start scene as a player's game
// does.
class BotPlayedGame {
  public:
    BotPlayedGame(const std::string& name, const std::string& scene,
                  std::vector<std::string> storeSeeds, int levels)
        : data_(std::filesystem::temp_directory_path() / ("webhero-" + name)),
          engine_(Config(data_)) {
        app::GameRun run;
        run.headless = true;
        run.contentDir = CONTENT_DIR;
        run.dataDir = data_.string();
        run.scene = scene;
        run.storeSeeds = std::move(storeSeeds);
        app::StartGame(engine_, run);
        engine_.AddSystem<app::AutoPlayBot>(engine_, levels);
    }
    ~BotPlayedGame() { std::filesystem::remove_all(data_); }
    BotPlayedGame(const BotPlayedGame&) = delete;
    BotPlayedGame& operator=(const BotPlayedGame&) = delete;

    engine::Engine& engine() { return engine_; }
    const std::vector<app::AutoPlayBot::Result>& results() {
        return engine_.GetSystem<app::AutoPlayBot>()->results();
    }
    // One frame, once the bot's levels are over no more.
    void Step() {
        if (!engine_.quitRequested()) engine_.Step();
    }

  private:
    static engine::EngineConfig Config(const std::filesystem::path& data) {
        engine::Log::SetEnabled(false);
        std::filesystem::remove_all(data);
        engine::EngineConfig config;
        config.storePath = (data / "store.db").string();
        return config;
    }

    std::filesystem::path data_;
    engine::Engine engine_;
};

}  // namespace bench
