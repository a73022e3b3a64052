// The cost of one catch scan of a web ball (FindEnemies) in the middle of a stop of 30 standing
// enemies: a scan that passes over the enemies it holds already (the sphere query and the walk
// over its 20 colliders), and the scan that catches, kills and pins an enemy.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "GameBench.h"
#include "enemies/EnemiesParent.h"
#include "enemies/Enemy.h"
#include "webs/WebBall.h"

namespace {

// Three rows of ten enemies 1.5 units apart on a street, and a fired ball among them whose
// sphere holds more colliders than the scan's buffer.
struct BallAmongThirty : bench::Stop {
    game::WebBall* ball = nullptr;

    BallAmongThirty() : Stop({0.0f, 1.0f, -20.0f}, {100.0f, 1.0f, 100.0f}) {
        {
            engine::Engine::CreationBatch batch(engine);
            engine::GameObject& group = engine.activeScene().CreateObject("Enemies");
            group.AddComponent<game::EnemiesParent>().num = 1;
            for (int i = 0; i < 30; ++i)
                Place("Enemy", {(i % 10 - 4.5f) * 1.5f, 0.0f, (i / 10) * 1.5f}, &group);
            ball = Place("WebBall", {0.0f, 1.2f, 1.5f})->GetComponent<game::WebBall>();
        }
        Begin();
        ball->_shoot = true;
        ball->range = 2.0f;
    }
};

void BM_WebBallScanPassingOverHeldEnemies(benchmark::State& state) {
    BallAmongThirty stop;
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
        auto stop = std::make_unique<BallAmongThirty>();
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
