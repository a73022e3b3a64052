// The cost of one catch scan of a web ball (FindEnemies) in the middle of a stop of 30 standing
// enemies: a scan that passes over the enemies it holds already (the sphere query and the walk
// over its 20 colliders), and the scan that catches, kills and pins an enemy.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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
#include "webs/WebBall.h"

namespace {

// Three rows of ten enemies 1.5 units apart on a street, and a fired ball among them whose
// sphere holds more colliders than the scan's buffer.
struct Stop {
    engine::Engine engine;
    game::WebBall* ball = nullptr;

    Stop() {
        engine::Log::SetEnabled(false);
        app::RegisterGameComponents(CONTENT_DIR);
        engine.AddSystem<engine::TweenSystem>(engine);
        game::IgnoreLiveEnemyPartCollisions(engine.AddSystem<engine::PhysicsWorld>());
        auto& scenes = engine.AddSystem<engine::SceneManager>(engine, CONTENT_DIR);
        engine::Scene& scene = engine.activeScene();
        {
            engine::Engine::CreationBatch batch(engine);
            scene.CreateObject("Sequencer").AddComponent<game::ScriptsSequenceOrder>().CPUDelay = 0;
            auto& manager = scene.CreateObject("GameManager").AddComponent<game::GameManager>();
            manager.startScene = true;
            engine::GameObject& hero = scene.CreateObject("Hero");
            hero.transform().SetPosition({0.0f, 1.0f, -20.0f});
            hero.AddComponent<game::Player>();
            engine::GameObject& street = scene.CreateObject("Street");
            street.transform().SetPosition({0.0f, -0.5f, 0.0f});
            street.AddComponent<engine::BoxCollider>().size = {100.0f, 1.0f, 100.0f};
            engine::GameObject& group = scene.CreateObject("Enemies");
            group.AddComponent<game::EnemiesParent>().num = 1;
            std::string error;
            const engine::TemplateRef enemy("Enemy", scenes.content().Template("Enemy", error));
            for (int i = 0; i < 30; ++i) {
                const glm::vec3 at{(i % 10 - 4.5f) * 1.5f, 0.0f, (i / 10) * 1.5f};
                scenes.Instantiate(enemy, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &group);
            }
            const engine::TemplateRef webBall("WebBall",
                                              scenes.content().Template("WebBall", error));
            engine::GameObject* object =
                scenes.Instantiate(webBall, {0.0f, 1.2f, 1.5f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            ball = object->GetComponent<game::WebBall>();
        }
        engine.Run(3);  // creation, the start-up sequence, the first frames
        ball->_shoot = true;
        ball->range = 2.0f;
    }
};

void BM_WebBallScanPassingOverHeldEnemies(benchmark::State& state) {
    Stop stop;
    for (game::Enemy* enemy : stop.engine.FindObjectsOfType<game::Enemy>())
        stop.ball->firstEnemy.emplace_back(enemy);
    for (auto _ : state)
        stop.ball->FindEnemies(false);
    state.counters["held"] = static_cast<double>(stop.ball->firstEnemy.size());
}
BENCHMARK(BM_WebBallScanPassingOverHeldEnemies)->Unit(benchmark::kMicrosecond);

void BM_WebBallScanThatCatches(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto stop = std::make_unique<Stop>();
        state.ResumeTiming();
        stop->ball->FindEnemies(false);
        state.PauseTiming();
        if (stop->ball->firstEnemy.empty()) state.SkipWithError("the scan caught nobody");
        state.counters["caught"] = static_cast<double>(stop->ball->firstEnemy.size());
        stop.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WebBallScanThatCatches)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
