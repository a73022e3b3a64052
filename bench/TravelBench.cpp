// The cost of the hero's travel (the path follower on a level path and the sector detection of
// 20 sectors along it) and of a whole headless frame of a level the autoplay bot plays (logic,
// physics and UI, through the game's own start-up).
#include <benchmark/benchmark.h>

#include "GameBench.h"
#include "hero/PathColliderSystem.h"
#include "hero/PathFollower.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/path/PathCreator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

void BM_PathFollowerWithTwentySectors(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Engine engine;
    engine.AddSystem<engine::PhysicsWorld>();
    engine::Scene& scene = engine.activeScene();
    engine::GameObject& path = scene.CreateObject("Path");
    std::vector<glm::vec3> waypoints;
    for (int i = 0; i <= 40; ++i)
        waypoints.emplace_back((i % 2) * 2.0f, (i % 5 == 0) ? 2.0f : 0.0f, i * 25.0f);
    path.AddComponent<engine::PathCreator>().waypoints = waypoints;
    auto& sectors = path.AddComponent<game::PathColliderSystem>();
    sectors.detectMask = engine::LayerMask::Of(3);
    for (int i = 0; i < 20; ++i) {
        game::ColliderSector sector;
        sector.Tag = i % 2 == 0 ? "P" : "S";
        sector.EvaluateTime = (i + 0.5f) / 20.0f;
        sectors.colliderSectors.push_back(sector);
    }
    engine::GameObject& hero = scene.CreateObject("Hero");
    hero.SetLayer(3);
    hero.transform().SetPosition({0.0f, 1.6f, 0.0f});
    auto& body = hero.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    hero.AddComponent<engine::CapsuleCollider>();
    auto& follower = hero.AddComponent<game::PathFollower>();
    engine.Step();
    follower.LateStart();
    follower.stope = true;
    for (auto _ : state) {
        engine.Step();
        // Round again once the end is reached, so every frame moves the hero.
        if (follower.distanceTravelled > 990.0f) follower.distanceTravelled = 0.0f;
    }
}
BENCHMARK(BM_PathFollowerWithTwentySectors)->Unit(benchmark::kMicrosecond);

void BM_BotPlayedLevelFrame(benchmark::State& state) {
    bench::BotPlayedGame game("travel-bench", "", {}, 4);
    game.engine().Run(120);  // the start scene and its loading bar
    for (auto _ : state)
        game.Step();
    state.counters["levels"] = static_cast<double>(game.results().size());
}
// World 1's four levels take about 5,600 frames.
BENCHMARK(BM_BotPlayedLevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace
