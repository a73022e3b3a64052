// The cost of one headless frame (logic, animation and physics) of a level stop where 30
// enemies with their ragdolls ready run at the hero, of the frame in which a whole group of ten
// dies into ragdolls, and of a barrel blowing up among the thirty.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "GameBench.h"
#include "enemies/EnemiesParent.h"
#include "enemies/Enemy.h"
#include "props/MyObject.h"

namespace {

const char* const kFigures[] = {"Enemy", "EnemyMelee", "EnemyGunman", "EnemyShooter",
                                "EnemyArmored"};

// Three groups of ten enemies of mixed designs, started, the hero far enough away that they run
// for the whole measurement.
struct ThirtyEnemies : bench::Stop {
    std::vector<game::EnemiesParent*> groups;

    ThirtyEnemies() : Stop({0.0f, 1.0f, -5000.0f}, {200.0f, 1.0f, 12000.0f}) {
        {
            engine::Engine::CreationBatch batch(engine);
            for (int g = 0; g < 3; ++g) {
                engine::GameObject& group =
                    engine.activeScene().CreateObject("Enemies " + std::to_string(g + 1));
                groups.push_back(&group.AddComponent<game::EnemiesParent>());
                groups.back()->num = g + 1;
                for (int i = 0; i < 10; ++i)
                    Place(kFigures[(g * 10 + i) % 5], {(i - 4.5f) * 2.0f, 0.0f, g * 6.0f}, &group);
            }
        }
        Begin();
        for (game::EnemiesParent* group : groups)
            group->StarRunning();
        engine.Run(30);
    }
};

void BM_ThirtyRunningEnemiesFrame(benchmark::State& state) {
    ThirtyEnemies stop;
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
        auto stop = std::make_unique<ThirtyEnemies>();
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
        auto stop = std::make_unique<ThirtyEnemies>();
        game::MyObject& object =
            *stop->Place("Barrel", {0.0f, 0.45f, 6.0f})->GetComponent<game::MyObject>();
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

// The frame in which a decoy enemy splits into two copies (each a copy of the live enemy with
// its ragdoll) among the thirty running enemies; a fresh stop each time. The worst frame is the
// hitch a player could see.
void BM_DecoySplitFrame(benchmark::State& state) {
    double worst = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto stop = std::make_unique<ThirtyEnemies>();
        game::Enemy& decoy =
            *stop->Place("EnemyDecoy", {0.0f, 0.0f, 20.0f}, &stop->groups[2]->gameObject())
                 ->GetComponent<game::Enemy>();
        stop->engine.Run(2);
        decoy.CloneGetHit(nullptr);
        // Up to the frame before the split, 0.3 s (18 frames) after the hit.
        for (int frame = 0; frame < 17; ++frame)
            stop->engine.Step();
        const auto start = std::chrono::steady_clock::now();
        state.ResumeTiming();
        while (!decoy.killed)
            stop->engine.Step();
        state.PauseTiming();
        worst = std::max(worst, std::chrono::duration<double, std::milli>(
                                    std::chrono::steady_clock::now() - start)
                                    .count());
        stop.reset();
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_DecoySplitFrame)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
