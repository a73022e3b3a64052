// The cost of the bonus levels' props: the frame in which a window shatters into its shards, and
// a frame of the falling level (its scrolling façades) with ten civilians drifting up, far below
// the top so that none gets away during the measurement.
#include <benchmark/benchmark.h>

#include <string>

#include "GameBench.h"
#include "people/PeopleFall.h"
#include "props/FallingManager.h"
#include "props/Windows.h"
#include "props/WindowsParts.h"

namespace {

void BM_WindowShatterFrame(benchmark::State& state) {
    bench::Stop stop({0.0f, 1.0f, -20.0f}, {40.0f, 1.0f, 40.0f});
    stop.Begin();
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject* pane = stop.Place("WindowPane", {0.0f, 1.5f, 0.0f});
        game::Windows* window = pane->GetComponent<game::Windows>();
        stop.engine.Step();
        window->Arm();
        state.ResumeTiming();
        window->Shatter();
        stop.engine.Step();
        state.PauseTiming();
        for (game::WindowsParts* shard : stop.engine.FindObjectsOfType<game::WindowsParts>())
            stop.engine.Destroy(shard->gameObject());
        stop.engine.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowShatterFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_FallingLevelFrame(benchmark::State& state) {
    bench::Stop stop({0.0f, 1.6f, 3.5f}, {40.0f, 1.0f, 40.0f});
    engine::GameObject* level = stop.Place("FallingBonusLevel", {0.0f, 0.0f, 0.0f});
    engine::GameObject* points = nullptr;
    for (const auto& child : level->children())
        if (child->name() == "People Points") points = child.get();
    for (int i = points->childCount(); i < 10; ++i)
        stop.engine.activeScene().CreateObject("Point", points);
    for (int i = 0; i < points->childCount(); ++i)
        points->child(i)->transform().SetPosition({(i % 5 - 2) * 1.2f, -300.0f - i, 11.2f});
    level->SetActive(true);
    stop.Begin();
    stop.engine.Run(10);
    for (auto _ : state)
        stop.engine.Step();
    state.counters["civilians"] =
        static_cast<double>(stop.engine.FindObjectsOfType<game::PeopleFall>().size());
}
// 50 s of drift: the civilians are still 100 units below the top.
BENCHMARK(BM_FallingLevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
