// The cost of one headless frame of a stop under fire: twenty weaving bombs, ten arcing arrows
// and three cannons' balls in the air at once, all homing on a hero too far away to be reached
// during the measurement.
#include <benchmark/benchmark.h>

#include <string>

#include "app/GameStart.h"
#include "enemies/Enemy.h"
#include "hero/Player.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenSystem.h"
#include "weapons/Bomb.h"
#include "weapons/BowArrow.h"
#include "weapons/Bullet.h"

namespace {

struct StopUnderFire {
    engine::Engine engine;

    StopUnderFire() {
        engine::Log::SetEnabled(false);
        app::RegisterGameComponents(CONTENT_DIR);
        engine.AddSystem<engine::TweenSystem>(engine);
        engine.AddSystem<engine::PhysicsWorld>();
        auto& scenes = engine.AddSystem<engine::SceneManager>(engine, CONTENT_DIR);
        engine::Scene& scene = engine.activeScene();
        engine::GameObject& hero = scene.CreateObject("Hero");
        hero.transform().SetPosition({0.0f, 1.0f, -5000.0f});
        hero.AddComponent<game::Player>();
        engine::GameObject& thrower = scene.CreateObject("Thrower");
        thrower.transform().SetPosition({4.0f, 1.0f, 0.0f});
        game::Enemy& enemy = thrower.AddComponent<game::Enemy>();
        auto source = [&](const std::string& name) {
            std::string error;
            return engine::TemplateRef(name, scenes.content().Template(name, error));
        };
        const glm::quat still(1.0f, 0.0f, 0.0f, 0.0f);
        const engine::TemplateRef bomb = source("EnemyShot");
        for (int i = 0; i < 20; ++i) {
            game::Bomb* shot =
                game::Bomb::Spawn(enemy, bomb, {(i - 10) * 0.5f, 1.5f, i * 0.3f}, still);
            shot->Show(nullptr, &enemy, nullptr);
            shot->Shoot();
        }
        const engine::TemplateRef arrow = source("Arrow");
        for (int i = 0; i < 10; ++i)
            scenes.Instantiate(arrow, {(i - 5) * 0.7f, 2.0f, 1.0f}, still);
        const engine::TemplateRef ball = source("CannonBall");
        for (int i = 0; i < 3; ++i)
            scenes.Instantiate(ball, {(i - 1) * 3.0f, 1.0f, 2.0f}, still);
        engine.Run(30);
    }
};

void BM_StopUnderFireFrame(benchmark::State& state) {
    StopUnderFire stop;
    for (auto _ : state)
        stop.engine.Step();
    state.counters["bombs"] =
        static_cast<double>(stop.engine.FindObjectsOfType<game::Bomb>().size());
    state.counters["arrows"] =
        static_cast<double>(stop.engine.FindObjectsOfType<game::BowArrow>().size());
}
// 50 s of flight: the bombs, growing faster, are still 3,000 units short of the hero.
BENCHMARK(BM_StopUnderFireFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
