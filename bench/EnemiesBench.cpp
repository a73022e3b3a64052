// The cost of one headless frame (logic, animation and physics) of a level stop where 30
// enemies with their ragdolls ready run at the hero, of the frame in which a whole group of ten
// dies into ragdolls, and of a barrel blowing up among the thirty.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameStart.h"
#include "enemies/EnemiesParent.h"
#include "enemies/Enemy.h"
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
#include "props/MyObject.h"

namespace {

const char* const kFigures[] = {"Enemy", "EnemyMelee", "EnemyGunman", "EnemyShooter",
                                "EnemyArmored"};

// Three groups of ten enemies of mixed designs, started, the hero far enough away that they run
// for the whole measurement.
struct Stop {
    engine::Engine engine;
    std::vector<game::EnemiesParent*> groups;
    game::GameManager* manager = nullptr;

    Stop() {
        engine::Log::SetEnabled(false);
        app::RegisterGameComponents(CONTENT_DIR);
        engine.AddSystem<engine::TweenSystem>(engine);
        game::IgnoreLiveEnemyPartCollisions(engine.AddSystem<engine::PhysicsWorld>());
        auto& scenes = engine.AddSystem<engine::SceneManager>(engine, CONTENT_DIR);
        engine::Scene& scene = engine.activeScene();
        {
            engine::Engine::CreationBatch batch(engine);
            game::ScriptsSequenceOrder& sequencer =
                scene.CreateObject("Sequencer").AddComponent<game::ScriptsSequenceOrder>();
            sequencer.CPUDelay = 0;
            // A start-scene controller picks no level.
            manager = &scene.CreateObject("GameManager").AddComponent<game::GameManager>();
            manager->startScene = true;
            engine::GameObject& hero = scene.CreateObject("Hero");
            hero.transform().SetPosition({0.0f, 1.0f, -5000.0f});
            hero.AddComponent<game::Player>();
            engine::GameObject& street = scene.CreateObject("Street");
            street.transform().SetPosition({0.0f, -0.5f, 0.0f});
            street.AddComponent<engine::BoxCollider>().size = {200.0f, 1.0f, 12000.0f};
            for (int g = 0; g < 3; ++g) {
                engine::GameObject& group = scene.CreateObject("Enemies " + std::to_string(g + 1));
                groups.push_back(&group.AddComponent<game::EnemiesParent>());
                groups.back()->num = g + 1;
                for (int i = 0; i < 10; ++i) {
                    std::string error;
                    const std::string name = kFigures[(g * 10 + i) % 5];
                    const engine::TemplateRef source(name, scenes.content().Template(name, error));
                    const glm::vec3 at{(i - 4.5f) * 2.0f, 0.0f, g * 6.0f};
                    scenes.Instantiate(source, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &group);
                }
            }
        }
        engine.Run(3);  // creation, the start-up sequence, the first frames
        // Its loading screen is not wanted here: it stays the level controller.
        manager->IsFirstInitiateLoaded = false;
        game::GameManager::Instance = manager;
        manager->start = true;
        for (game::EnemiesParent* group : groups)
            group->StarRunning();
        engine.Run(30);
    }
};

void BM_ThirtyRunningEnemiesFrame(benchmark::State& state) {
    Stop stop;
    for (auto _ : state)
        stop.engine.Step();
    state.counters["enemies"] =
        static_cast<double>(stop.engine.FindObjectsOfType<game::Enemy>().size());
}
BENCHMARK(BM_ThirtyRunningEnemiesFrame)->Unit(benchmark::kMicrosecond);

// Ten enemies die in one frame (a group's kill order), then the frame after with their ragdolls
// falling; measured again on a fresh stop each time.
void BM_GroupDiesIntoRagdolls(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto stop = std::make_unique<Stop>();
        state.ResumeTiming();
        stop->groups[0]->kill = true;
        stop->engine.Step();
        stop->engine.Step();
        state.PauseTiming();
        stop.reset();  // tearing the engine down is not what is measured
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GroupDiesIntoRagdolls)->Unit(benchmark::kMicrosecond)->Iterations(20);

// A barrel in the middle of the second group explodes (its blast, the enemies in its radius
// dying, its debris pushed away), then the frame after; a fresh stop each time.
void BM_BarrelExplodesAmongThirty(benchmark::State& state) {
    int caught = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto stop = std::make_unique<Stop>();
        auto& scenes = *stop->engine.GetSystem<engine::SceneManager>();
        std::string error;
        const engine::TemplateRef barrel("Barrel", scenes.content().Template("Barrel", error));
        game::MyObject& object = *scenes.Instantiate(barrel, {0.0f, 0.45f, 6.0f}, {1, 0, 0, 0})
                                      ->GetComponent<game::MyObject>();
        stop->engine.Step();
        state.ResumeTiming();
        object.ManualExplosion(true);
        stop->engine.Step();
        state.PauseTiming();
        caught = 0;
        for (const game::Enemy* enemy : stop->engine.FindObjectsOfType<game::Enemy>(true))
            caught += enemy->killed;
        stop.reset();
        state.ResumeTiming();
    }
    state.counters["killed"] = caught;
}
BENCHMARK(BM_BarrelExplodesAmongThirty)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
